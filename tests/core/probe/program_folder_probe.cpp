// Prints whether the file named by its argument stands beside this executable, found the way
// the program finds its files; the tests copy it into folders with odd names and run it
// from elsewhere.
#include "core/program_location.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString exeDir = ExeDirFromApplicationPath(ProgramFilePath());
    const QString file = exeDir + QString::fromLatin1(argv[1]);
    std::printf("%s\n",
                QFileInfo(file).isFile() && QFileInfo(exeDir).isAbsolute() ? "found" : "missing");
    return 0;
}
