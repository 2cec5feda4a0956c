// Prints whether the window (Qt's translator) and the command line (its own
// rule, without Qt) each choose English in this process's environment:
// "window 1 commandline 1". language-test.py runs it over a table of
// environments; the two must always agree.

#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>

#include "Translation.h"
#include "UserLanguage.h"

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTranslator translator;
    const bool window = tempirel::translation::loadUserTranslation(translator);
    std::printf("window %d commandline %d\n", window ? 1 : 0, tempirel::commandline::userReadsEnglish() ? 1 : 0);
    return 0;
}
