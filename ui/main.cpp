#include <QApplication>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/command_line.h"
#include "ui/display_check.h"
#include "ui/qt_options.h"
#include "ui/startup.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = AnswerInformationRequest(argc, argv))
        return *status;
    // Qt takes its options out only inside QApplication, which needs a display:
    // an argument that Qt would leave even on its X platform, the one that
    // takes the most, is refused before that.
    const std::vector<std::string_view> left = ArgumentsQtLeaves(argc, argv);
    if (!left.empty())
        return RejectArgument(left.front());
    if (!FindDisplay(argc, argv))
        return 1;
    QApplication app(argc, argv);
    // Qt has taken out what it took on the platform in use; anything left is
    // not ours either.
    if (argc > 1)
        return RejectArgument(argv[1]);
    return RunCalculator(app);
}
