/*
 * Resets levels 1..3 only; entry 0 is left as it was.
 */
#include "records/BestWinsTable.h"

void Clear_Best_Wins(BestWinsTable& table) {
    for (int i = 1; i <= 3; ++i) {
        table.BestName[i] = "NOBODY";
        table.BestScore[i] = 0;
    }
}
