// Builds the main window's controls at their designed places. Nothing here
// moves or resizes with the window.

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/designed_font.h"
#include "desktop/push_button.h"
#include "desktop/window_geometry.h"
#include "ui/explanation_text.h"
#include "ui/field_edit.h"
#include "ui/main_window.h"
#include "ui/result_field.h"

namespace {

template <typename Widget> Widget* Make(QWidget* parent, const char* name, QRect geometry)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const char* caption)
{
    auto* label = Make<QLabel>(parent, name, geometry);
    label->setText(QString::fromUtf8(caption));
    // Captions size themselves to their text, on one line: our font is a
    // little wider than the one the window was laid out with, and a wrapped
    // caption would run into the field below it.
    label->adjustSize();
    return label;
}

// `accessibleName` tells a screen reader what a button does where its caption
// does not say it ("Go") or two buttons share it; without it the caption
// names the button.
QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const char* caption,
                        const char* accessibleName = "")
{
    auto* button = Make<PushButton>(parent, name, geometry);
    button->setText(QString::fromUtf8(caption));
    button->setAccessibleName(QString::fromUtf8(accessibleName));
    return button;
}

// A panel's colour is fixed, so its captions are fixed black on it: in the
// desktop's text colour they may vanish on a dark desktop. Its fields and
// buttons keep the desktop's colours.
QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry, QColor colour)
{
    auto* panel = Make<QFrame>(parent, name, geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// A screen reader names a field by its caption, and by `which` after it where
// two fields share a caption. The caption's blanks are for the eye only.
void TieCaption(QLabel* caption, QLineEdit* field, const char* which = "")
{
    caption->setBuddy(field);
    QString name = caption->text().trimmed();
    if (*which)
        name += QStringLiteral(", ") + QString::fromUtf8(which);
    field->setAccessibleName(name);
}

// Puts a field's caption above it, three pixels clear of its top edge.
void AttachCaption(QLineEdit* field, const char* caption, int captionWidth, const char* which = "")
{
    constexpr int kCaptionHeight = 13;
    constexpr int kCaptionSpacing = 3;
    const QRect place(field->x(), field->y() - kCaptionHeight - kCaptionSpacing, captionWidth, kCaptionHeight);
    const QString name = field->objectName() + QStringLiteral("Label");
    auto* label = MakeLabel(field->parentWidget(), name.toLatin1().constData(), place, caption);
    TieCaption(label, field, which);
}

}  // namespace

void TForm1::createControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Student's t-test and probability"));
    SetOuterGeometry(this, QRect(190, 110, 679, 595));
    setFont(DesignedFont());

    Memo1 = Make<QPlainTextEdit>(this, "Memo1", QRect(8, 8, 649, 185));
    Memo1->setFont(MemoFont(DesignedFont()));
    Memo1->setPlainText(ExplanationText());
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(QStringLiteral("Explanation"));
    // The style marks a focused line edit by its frame, not a multi-line one:
    // the memo's caret alone would blink in its top-left corner.
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit:focus { border: 1px solid palette(highlight); }"));

    Label1 = MakeLabel(this, "Label1", QRect(168, 214, 123, 16), "Degrees of freedom ");
    QFont captionFont = DesignedFont();
    captionFont.setPixelSize(13);  // 10 points
    Label1->setFont(captionFont);
    Label1->adjustSize();
    Edit1 = Make<FieldEdit>(this, "Edit1", QRect(298, 212, 57, 21));
    TieCaption(Label1, Edit1);
    Label7 = MakeLabel(this, "Label7", QRect(368, 216, 91, 13), "(Min. 1, Max. 2000)");  // kMinDF, kMaxDF
    Edit1->setAccessibleDescription(Label7->text());

    Panel1 = MakePanel(this, "Panel1", QRect(88, 244, 209, 145), QColor(210, 244, 196));
    Panel1->setAccessibleName(QStringLiteral("T to Pc"));
    Label3 = MakeLabel(Panel1, "Label3", QRect(24, 16, 62, 13), "t-test value T");
    Edit3 = Make<FieldEdit>(Panel1, "Edit3", QRect(112, 12, 81, 21));
    TieCaption(Label3, Edit3, "input");
    Button1 = MakeButton(Panel1, "Button1", QRect(112, 40, 81, 25), "Calculate", "Calculate Pc from T");
    Label4 = MakeLabel(Panel1, "Label4", QRect(16, 88, 81, 13), "Probability Pc (%)");
    Edit4 = Make<ResultField>(Panel1, "Edit4", QRect(112, 84, 81, 21));
    TieCaption(Label4, Edit4, "result");
    Button3 = MakeButton(Panel1, "Button3", QRect(112, 112, 81, 25), "See graph", "See graph of Pc");
    // The panel's free corner, beside its result: a T worked out from data.
    Button9 = MakeButton(Panel1, "Button9", QRect(16, 112, 81, 25), "From data…", "t-test from data");
    Button9->setAccessibleDescription(QStringLiteral("Opens the t-test window (Ctrl+R)"));

    Panel2 = MakePanel(this, "Panel2", QRect(358, 244, 209, 145), QColor(215, 235, 238));
    Panel2->setAccessibleName(QStringLiteral("Pc to T"));
    Label5 = MakeLabel(Panel2, "Label5", QRect(8, 16, 84, 13), "Probability Pc (%) ");
    Edit5 = Make<FieldEdit>(Panel2, "Edit5", QRect(104, 12, 81, 21));
    TieCaption(Label5, Edit5, "input");
    Button2 = MakeButton(Panel2, "Button2", QRect(104, 40, 81, 25), "Calculate", "Calculate T from Pc");
    Label6 = MakeLabel(Panel2, "Label6", QRect(24, 88, 62, 13), "t-test value T");
    Edit6 = Make<ResultField>(Panel2, "Edit6", QRect(104, 84, 81, 21));
    TieCaption(Label6, Edit6, "result");
    Button4 = MakeButton(Panel2, "Button4", QRect(104, 112, 81, 25), "See graph", "See graph of T");
    // The panel's free corner, beside its result: the exact t of a printed table.
    Button8 = MakeButton(Panel2, "Button8", QRect(16, 112, 81, 25), "t table", "Critical values of Student's t");

    Panel4 = MakePanel(this, "Panel4", QRect(168, 404, 321, 145), QColor(253, 225, 198));
    Label2 = MakeLabel(Panel4, "Label2", QRect(48, 8, 204, 13), "Calculate interval probabability P for L<X<U");
    Panel4->setAccessibleName(Label2->text());
    LabeledEdit7 = Make<FieldEdit>(Panel4, "LabeledEdit7", QRect(16, 48, 129, 21));
    AttachCaption(LabeledEdit7, "Value of L (lower limit)", 102);
    LabeledEdit8 = Make<ResultField>(Panel4, "LabeledEdit8", QRect(16, 112, 161, 21));
    AttachCaption(LabeledEdit8, "P ( L<X<U )  (%)", 75, "result");
    Button5 = MakeButton(Panel4, "Button5", QRect(144, 78, 33, 25), "Go", "Calculate P from L and U");
    LabeledEdit9 = Make<FieldEdit>(Panel4, "LabeledEdit9", QRect(176, 48, 129, 21));
    AttachCaption(LabeledEdit9, "Value of U (upper limit)", 106);
    Button7 = MakeButton(Panel4, "Button7", QRect(208, 112, 99, 25), "See interval graph");
}

void TForm1::setTabOrder()
{
    // The designed order: the DF field, the left panel (the t-test's button
    // last), the right panel (the table's button last), the memo, then the
    // interval panel (L, result, Go, U, See interval graph).
    QWidget* const chain[] = {Edit1,        Edit3,        Button1, Edit4,        Button3, Button9,
                              Edit5,        Button2,      Edit6,   Button4,      Button8, Memo1,
                              LabeledEdit7, LabeledEdit8, Button5, LabeledEdit9, Button7};
    for (size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
