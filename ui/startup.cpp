#include "ui/startup.h"

#include <QApplication>
#include <QLocale>

#include "calc/decimal_separator.h"
#include "desktop/show_in_front.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "graphs/sound/sound_player.h"
#include "ui/application_identity.h"
#include "ui/closing_window.h"
#include "ui/field_edit.h"
#include "ui/main_window.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
SoundPlayer* GraphSound = nullptr;

namespace {

// QLocale::system() follows LC_ALL, LC_NUMERIC and LANG. A separator that is
// not a single plain character cannot be typed as one; keep the point then.
char SystemDecimalSeparator()
{
    const QString separator = QLocale::system().decimalPoint();
    if (separator.size() == 1 && separator.front().unicode() < 0x80)
        return separator.front().toLatin1();
    return '.';
}

}  // namespace

void InitializePlatform(QApplication& app)
{
    SetApplicationIdentity(app);
    DecimalSeparator = SystemDecimalSeparator();
}

void CreateForms()
{
    GraphSound = new SoundPlayer;
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form4->Image1->setSoundPlayer(GraphSound);
    Form5->Image1->setSoundPlayer(GraphSound);
}

void DestroyForms()
{
    delete Form5;
    delete Form4;
    delete Form2;
    delete Form1;
    Form5 = nullptr;
    Form4 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
    delete GraphSound;
    GraphSound = nullptr;
}

void ShowMainWindow()
{
    // Active even without a window manager to activate it, so that the first
    // click is not spent on activating it.
    ShowInFront(Form1);
    Form1->Edit1->setFocus(Qt::ActiveWindowFocusReason);
}

int RunCalculator(QApplication& app)
{
    InitializePlatform(app);
    CreateForms();
    ShowMainWindow();
    const int status = QApplication::exec();
    DestroyForms();
    return status;
}
