#include "ui/main_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

#include "calc/decimal_separator.h"
#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "calc/t_to_pc.h"
#include "graphs/cumulative_graph_window.h"
#include "ui/closing_window.h"
#include "ui/field_edit.h"
#include "ui/field_text.h"
#include "ui/message_boxes.h"
#include "ui/startup.h"

TForm1::TForm1()
{
    createControls();
    setTabOrder();
    connectHandlers();
    FormCreate();
}

template <typename Sender, typename Signal>
void TForm1::wire(Sender* sender, Signal signal, void (TForm1::*handler)())
{
    connect(sender, signal, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
}

void TForm1::connectHandlers()
{
    wire(Edit1, &QLineEdit::textChanged, &TForm1::Edit1Change);
    wire(Edit3, &QLineEdit::textChanged, &TForm1::Edit3Change);
    wire(Edit5, &QLineEdit::textChanged, &TForm1::Edit5Change);
    wire(LabeledEdit7, &QLineEdit::textChanged, &TForm1::LabeledEdit7Change);
    wire(LabeledEdit9, &QLineEdit::textChanged, &TForm1::LabeledEdit9Change);

    wire(Button1, &QPushButton::clicked, &TForm1::Button1Click);
}

void TForm1::FormCreate()
{
    state.DF = 10;
    InitialSettings();
    state.SavedDecimalSeparator = DecimalSeparator;
}

void TForm1::InitialSettings()
{
    // Each input's change handler clears the results computed from it, so
    // every result is written after its inputs, and the graph buttons are
    // enabled after the last change handler has run.
    Edit1->setText(QStringLiteral("10"));
    Edit3->setText(QStringLiteral("1.81"));
    Edit4->setText(QStringLiteral("95"));
    Edit5->setText(QStringLiteral("95"));
    Edit6->setText(QStringLiteral("1.81"));
    LabeledEdit7->setText(QStringLiteral("-1.81"));
    LabeledEdit9->setText(QStringLiteral("1.81"));
    LabeledEdit8->setText(QStringLiteral("90"));
    Button3->setEnabled(true);
    Button4->setEnabled(true);
    Button7->setEnabled(true);
}

double TForm1::StringToFloat(const QLineEdit* field) const
{
    return ::StringToFloat(Text(field));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The main window never closes: the closing window ends the program.
    event->ignore();
    FormClose();
}

void TForm1::FormClose()
{
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Edit1Change()
{
    Edit4->clear();
    Edit6->clear();
    LabeledEdit8->clear();
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    Button7->setEnabled(false);
}

void TForm1::Edit3Change()
{
    Edit4->clear();
    Button3->setEnabled(false);
}

void TForm1::Edit5Change()
{
    Edit6->clear();
    Button4->setEnabled(false);
}

void TForm1::LabeledEdit7Change()
{
    LabeledEdit8->clear();
    Button7->setEnabled(false);
}

void TForm1::LabeledEdit9Change()
{
    LabeledEdit8->clear();
    Button7->setEnabled(false);
}

void TForm1::Button1Click()
{
    const int dfField = StrToInt(Text(Edit1));
    const double t = StringToFloat(Edit3);
    Form4->hide();
    const long double pcPercent = TToPcPercent(state, dfField, t);
    Button3->setEnabled(true);
    SetText(Edit4, Format("%4.1f", pcPercent));
}
