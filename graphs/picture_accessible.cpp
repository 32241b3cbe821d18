/*
 * Bridges Qt's accessibility calls to a PictureView: the factory wraps the view, and the wrapper,
 * holding no trace state itself, asks the view for description, position and range.
 */
#include "graphs/picture_accessible.h"

#include "graphs/drawing/graph_trace.h"
#include "graphs/picture_view.h"

namespace {

QAccessibleInterface* PictureAccessibleFactory(const QString& className, QObject* object)
{
    // Qt tries class names up the inheritance chain; null lets it go on looking.
    if (className == QLatin1String("PictureView") && object->isWidgetType())
        return new PictureAccessible(static_cast<PictureView*>(object));
    return nullptr;
}

}  // namespace

PictureAccessible::PictureAccessible(PictureView* view) : QAccessibleWidget(view, QAccessible::Graphic)
{
}

void* PictureAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Without a trace there is no value to offer. The cast matters: the caller gets a void
    // pointer, which must address this base.
    if (type == QAccessible::ValueInterface && view()->hasTrace())
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PictureAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description)
        return view()->spokenDescription();
    return QAccessibleWidget::text(t);
}

QVariant PictureAccessible::currentValue() const
{
    return view()->traceT();
}

void PictureAccessible::setCurrentValue(const QVariant& value)
{
    // A value that is not a number converts to 0, so it asks for t = 0.
    view()->moveTraceTo(value.toDouble());
}

QVariant PictureAccessible::maximumValue() const
{
    return TraceT(view()->trace().rightEnd);
}

QVariant PictureAccessible::minimumValue() const
{
    return TraceT(view()->trace().leftEnd);
}

QVariant PictureAccessible::minimumStepSize() const
{
    return TraceT(view()->trace().step);
}

PictureView* PictureAccessible::view() const
{
    return static_cast<PictureView*>(widget());
}

void InstallPictureAccessibility()
{
    // The static's initialiser runs once, however many views are constructed.
    static const bool installed = [] {
        QAccessible::installFactory(PictureAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
