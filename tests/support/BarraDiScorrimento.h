#pragma once
// Where a part of a drawn scroll bar (an arrow, a half of the track, the thumb)
// lies, as the bar's own style lays it out for its current value: the place
// a test clicks, whatever the style.
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace prova {

inline QRect parteDellaBarra(const QScrollBar& b, QStyle::SubControl sc) {
    QStyleOptionSlider o;
    o.initFrom(&b);
    o.subControls = QStyle::SC_All;
    o.orientation = b.orientation();
    o.minimum = b.minimum();
    o.maximum = b.maximum();
    o.sliderPosition = b.sliderPosition();
    o.sliderValue = b.value();
    o.singleStep = b.singleStep();
    o.pageStep = b.pageStep();
    o.upsideDown = b.invertedAppearance();
    return b.style()->subControlRect(QStyle::CC_ScrollBar, &o, sc, &b);
}

}  // namespace prova
