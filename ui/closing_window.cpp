#include "ui/closing_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/designed_font.h"
#include "desktop/push_button.h"
#include "desktop/window_geometry.h"
#include "ui/explanation_text.h"

namespace {

// Finish keeps this distance from the right and bottom edges.
constexpr int kFinishRightMargin = 13;
constexpr int kFinishBottomMargin = 6;

// Stops the event loop; the program exits when it returns. Not
// QApplication::quit(): that first asks every window to close, and the main
// window refuses.
void Terminate()
{
    QCoreApplication::exit(0);
}

}  // namespace

TForm2::TForm2()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Close calculator"));
    SetOuterGeometry(this, QRect(189, 139, 264, 157));
    setFont(DesignedFont());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 8, 225, 81);
    Memo1->setFont(MemoFont(DesignedFont()));
    Memo1->setPlainText(ClosingText());
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(QStringLiteral("Thanks and contact addresses"));

    FinishButton = new PushButton(this);
    FinishButton->setText(QStringLiteral("Finish"));
    FinishButton->setObjectName(QStringLiteral("FinishButton"));
    FinishButton->setGeometry(186, 97, 57, 20);
    connect(FinishButton, &QPushButton::clicked, this, &TForm2::FinishButtonClick);
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FinishButton->move(width() - kFinishRightMargin - FinishButton->width(),
                       height() - kFinishBottomMargin - FinishButton->height());
}

void TForm2::FinishButtonClick()
{
    Terminate();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    event->accept();  // the window hides, as any secondary window does
    FormClose();
}

void TForm2::FormClose()
{
    Terminate();
}
