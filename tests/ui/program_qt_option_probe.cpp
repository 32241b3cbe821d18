// Builds a QApplication with the command line it is given and prints what Qt
// left of it, one argument a line: Qt's own word on which options it takes.
// Given --help-all alone, prints Qt's help, which lists most of them.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <string_view>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc == 2 && std::string_view(argv[1]) == "--help-all") {
        QCommandLineParser parser;
        parser.addHelpOption();
        parser.process(app);
    }
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", argv[i]);
    return 0;
}
