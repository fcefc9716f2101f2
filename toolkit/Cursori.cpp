#include "toolkit/Cursori.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>

namespace forma {

namespace {

// The hand pointing right, 32 x 32, in the few flat colours of a 16-colour
// icon (no antialiasing, so no shades in between): black outline, white skin,
// a blue cuff. The other directions are this drawing turned or mirrored.
QImage manoVersoDestra() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QPainterPath mano;
    // Fist on the left, the index finger stretched to the right edge, the
    // thumb folded over it, three folded fingers stacked under it.
    mano.addRoundedRect(QRectF(6, 9, 12, 17), 3, 3);
    mano.addRoundedRect(QRectF(14, 9, 17, 5), 2.5, 2.5);
    mano.addRoundedRect(QRectF(10, 6, 9, 5), 2.5, 2.5);
    mano.addRoundedRect(QRectF(15, 13, 8, 5), 2.5, 2.5);
    mano.addRoundedRect(QRectF(15, 17, 7, 5), 2.5, 2.5);
    mano.addRoundedRect(QRectF(14, 21, 6, 5), 2.5, 2.5);
    mano.setFillRule(Qt::WindingFill);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(mano.simplified());
    // The folds between the fingers.
    p.drawLine(QPointF(15, 17.5), QPointF(21, 17.5));
    p.drawLine(QPointF(15, 21.5), QPointF(19, 21.5));
    // The cuff.
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(QRectF(1, 10, 5, 15));
    return img;
}

// The finger tip of the hand pointing right.
constexpr int puntaX = 31;
constexpr int puntaY = 11;

QCursor crea(Verso verso) {
    const QImage destra = manoVersoDestra();
    switch (verso) {
    case Verso::Destra:
        return QCursor(QPixmap::fromImage(destra), puntaX, puntaY);
    case Verso::Sinistra:
        return QCursor(QPixmap::fromImage(destra.mirrored(true, false)), 31 - puntaX, puntaY);
    case Verso::Su:
        break;
    }
    // A quarter turn anticlockwise takes (x, y) to (y, 31 - x).
    return QCursor(QPixmap::fromImage(destra.transformed(QTransform().rotate(-90))), puntaY, 31 - puntaX);
}

}  // namespace

// Each direction is drawn on its first use only: the main window, built at
// start-up, needs only the hand pointing up.
QCursor CursoreMano(Verso verso) {
    switch (verso) {
    case Verso::Destra: {
        static const QCursor destra = crea(Verso::Destra);
        return destra;
    }
    case Verso::Sinistra: {
        static const QCursor sinistra = crea(Verso::Sinistra);
        return sinistra;
    }
    case Verso::Su:
        break;
    }
    static const QCursor su = crea(Verso::Su);
    return su;
}

QCursor CursoreCroce() { return QCursor(Qt::CrossCursor); }

}  // namespace forma
