#include <QApplication>
#include <QStringList>
#include <optional>

#include "ui/command_line.h"
#include "ui/display_check.h"
#include "ui/startup.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = AnswerInformationRequest(argc, argv))
        return *status;
    if (!FindDisplay(argc, argv))
        return 1;
    QApplication app(argc, argv);
    // Qt has taken its own options out; anything left is not ours either.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        return RejectArgument(arguments.at(1));
    return RunCalculator(app);
}
