// The cell sizes the View menu's Zoom In and Zoom Out step through.
#pragma once

// The next step up from a cell of this many pixels; the cell itself past the last step.
int Zoom_In_Cell(int cell);
// The next step down; never below the actual size's 28 pixels.
int Zoom_Out_Cell(int cell);
