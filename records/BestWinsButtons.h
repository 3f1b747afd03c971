// What the Best Wins dialog's buttons do; the window and the tests' stand-in share them.
#pragma once

class BestWinsView;

// Tag Clear; all six boxes read-only, names "NOBODY", percentages "0". The dialog stays
// open and the table is not touched: only OKBut turns this into a clearing.
void ClearScore_Click(BestWinsView& dialog);

// Tag ClearThenOK after Clear Scores, otherwise OK; hides the dialog.
void OKBut_Click(BestWinsView& dialog);

// Tag NotInList; hides the dialog.
void DnCare_Click(BestWinsView& dialog);
