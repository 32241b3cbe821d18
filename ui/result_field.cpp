#include "ui/result_field.h"

#include <QEvent>

#include "desktop/colour_contrast.h"

ResultField::ResultField(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    followDesktopColours();
}

void ResultField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followDesktopColours();
}

// The parent's palette holds the colours of the input fields beside this one.
// Setting the colour sends another palette change, which finds it in place.
void ResultField::followDesktopColours()
{
    const QPalette desktop = parentWidget()->palette();
    const QColor background = ResultFieldBackground(desktop.color(QPalette::Midlight), desktop.color(QPalette::Base),
                                                    desktop.color(QPalette::Text));
    if (palette().color(QPalette::Base) == background)
        return;
    QPalette own;
    own.setColor(QPalette::Base, background);
    setPalette(own);
}
