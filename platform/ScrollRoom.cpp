#include "platform/Wnd.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScrollBar>

// A control whose owner lays its own bars over the control's: the control's own vertical bar
// takes `right` pixels, its horizontal bar `bottom` pixels from the area the rows are drawn in
// (0: that bar is off; below 0: the control keeps its own bar as it is), as a bar outside the client area
// does on the original platform, so the owner's bar covers no row and the last row scrolls into view above
// it. Returns the size of the area left for the rows; a window that does not scroll its rows returns its
// client size.
namespace {
constexpr char kRoomProperty[] = "scrollBarRoom";

// The bars' thickness is the room asked for; everything else is the application's style.
class RoomStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent && widget) {
            const QVariant room = widget->property(kRoomProperty);
            if (room.isValid())
                return room.toInt();
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ScrollBar_Transient && widget && widget->property(kRoomProperty).isValid())
            return 0; // a transient bar would take no room
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

QStyle* Room() {
    static QPointer<RoomStyle> style;
    if (!style) {
        style = new RoomStyle;
        style->setParent(qApp); // gone with the application
    }
    return style;
}

void Give(QAbstractScrollArea* area, QScrollBar* bar, int room, bool vertical) {
    if (room < 0)
        return;
    const bool thicker = bar->property(kRoomProperty).toInt() != room || bar->style() != Room();
    if (thicker) {
        bar->setProperty(kRoomProperty, room);
        bar->setStyle(Room());
    }
    const Qt::ScrollBarPolicy policy = room > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    auto set = [&](Qt::ScrollBarPolicy p) {
        vertical ? area->setVerticalScrollBarPolicy(p) : area->setHorizontalScrollBarPolicy(p);
    };
    // Setting a policy lays the bars out again, which a new thickness needs.
    if (thicker)
        set(policy == Qt::ScrollBarAlwaysOff ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if ((vertical ? area->verticalScrollBarPolicy() : area->horizontalScrollBarPolicy()) != policy || thicker)
        set(policy);
}
} // namespace

CSize CWnd::SetScrollBarRoom(int right, int bottom) {
    auto* area = qobject_cast<QAbstractScrollArea*>(GetWidget());
    if (!area) {
        CRect client;
        GetClientRect(&client);
        return client.Size();
    }
    // A window not shown yet lays out its parts only when it shows; the answer is needed now.
    if (area->testAttribute(Qt::WA_PendingResizeEvent)) {
        area->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(area->size(), QSize());
        QApplication::sendEvent(area, &resize);
    }
    Give(area, area->verticalScrollBar(), right, true);
    Give(area, area->horizontalScrollBar(), bottom, false);
    return CSize(area->viewport()->width(), area->viewport()->height());
}
