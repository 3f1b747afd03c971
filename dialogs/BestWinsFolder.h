// Where tessel.dat lives: beside the program, or in the user's own data folder when the program's folder is closed to writing.
#pragma once

#include <QString>

// programDir when it is a folder that can be written, else dataDir, created if need be.
// Should dataDir not come into being either, it is still the answer: writes then fail
// quietly and the table lives on in memory.
QString Best_Wins_Folder(const QString& programDir, const QString& dataDir);
