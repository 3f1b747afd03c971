/*
 * Each button sets the dialog's Tag; OKBut and DnCare also hide it, while ClearScore leaves it
 * showing.
 */
#include "records/BestWinsButtons.h"

#include "records/BestWinsView.h"

void ClearScore_Click(BestWinsView& dialog) {
    dialog.Set_Tag(DialogTag::Clear);
    for (int box = 1; box <= 6; ++box) dialog.Set_Editable(box, false);
    for (int box = 1; box <= 3; ++box) dialog.Set_Text(box, "NOBODY");
    for (int box = 4; box <= 6; ++box) dialog.Set_Text(box, "0");
}

void OKBut_Click(BestWinsView& dialog) {
    // A Clear still standing from this showing makes this OK a clearing.
    dialog.Set_Tag(dialog.Tag() == DialogTag::Clear ? DialogTag::ClearThenOK : DialogTag::OK);
    dialog.Hide();
}

void DnCare_Click(BestWinsView& dialog) {
    dialog.Set_Tag(DialogTag::NotInList);
    dialog.Hide();
}
