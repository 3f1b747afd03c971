/*
 * Tests the program folder first; the data folder is created only when the program folder cannot
 * be written.
 */
#include "dialogs/BestWinsFolder.h"

#include <QDir>
#include <QFileInfo>

QString Best_Wins_Folder(const QString& programDir, const QString& dataDir) {
    const QFileInfo program(programDir);
    if (program.isDir() && program.isWritable()) return programDir;
    QDir().mkpath(dataDir);
    return dataDir;
}
