#include "modWindowFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include <xcb/xcb.h>

namespace modWindowFit {

namespace {

// A leading underscore marks the program's own bookkeeping, never a property an opener gives.
const char* const FittedProperty = "_dvWindowFitted";
const char* const SizesProperty = "_dvSizesAsTheyCame";
// The width the window manager last narrowed the window to, refitted once for it.
const char* const NarrowedProperty = "_dvNarrowedByManager";
const char* const KeepFitDueProperty = "_dvKeepFitDue";
// The size the program (the fit among it) last gave the window: what a manager's narrower
// answer takes the window back to.
const char* const GivenSizeProperty = "_dvSizeGiven";
// The widths the program asked of the window, from the first, before the fit watched it too:
// a manager's answer of one of them after a later one is a late answer, not a narrowing.
const char* const AskedWidthsProperty = "_dvWidthsAsked";
// The fit is sizing a window (the sizes it sets are told as its own).
int s_fitting = 0;
struct Fitting
{
    Fitting() { ++s_fitting; }
    ~Fitting() { --s_fitting; }
    Fitting(const Fitting&) = delete;
    Fitting& operator=(const Fitting&) = delete;
};
// The sizes kept of a window.
constexpr int SizesKept = 16;
const char* const RefitDueProperty = "_dvWindowRefitDue";
const char* const FollowedProperty = "_dvFitFollowsText";
// The space kept between a widened text and its neighbour.
constexpr int Gap = 2;

bool LayoutHolds(const QLayout* layout, const QWidget* widget)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (!item)
            continue;
        if (item->widget() == widget)
            return true;
        if (LayoutHolds(item->layout(), widget))
            return true;
    }
    return false;
}

bool InLayout(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return parent && LayoutHolds(parent->layout(), widget);
}

} // namespace

int TextFieldNeed(const QLineEdit& field)
{
    if (field.text().isEmpty() || field.echoMode() != QLineEdit::Normal)
        return 0;
    // The text, the field's text margins, the style's margin either side of the text and the
    // frame: what the field draws around its text.
    const QMargins margins = field.textMargins();
    const int frame = field.hasFrame() ? 2 * field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field) : 0;
    return field.fontMetrics().horizontalAdvance(field.text()) + margins.left() + margins.right() + 2 * 2 + frame + 2;
}

namespace {

// The width the text needs; 0 for a widget that is not fitted. A text field is fitted to the
// text it holds when it is shown (a title, a footer, a party's name), never narrowed.
int NeededWidth(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            return 0;
        return label->sizeHint().width();
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return TextFieldNeed(*field);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (!qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button) &&
            !qobject_cast<QPushButton*>(button))
            return 0;
        if (button->text().isEmpty())
            return 0;
        return button->sizeHint().width();
    }
    return 0;
}

// Which way the text runs from its place: -1 to the left (right-aligned), 0 both ways
// (centred), 1 to the right.
int Direction(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const Qt::Alignment horizontal = QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
                                         Qt::AlignHorizontal_Mask;
        if (horizontal & Qt::AlignRight)
            return -1;
        if (horizontal & Qt::AlignHCenter)
            return 0;
        return 1;
    }
    if (qobject_cast<const QPushButton*>(widget))
        return 0;
    return 1;
}

// Widens a hand-placed widget to need, as far as its neighbours and its parent allow.
void Widen(QWidget* widget, int need)
{
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return;
    const QRect place = widget->geometry();
    // On a window laid out by hand the window's own edges give way: it grows to hold the
    // widened text (HoldControls), up to the screen.
    const bool edgesGiveWay = parent->isWindow() && !parent->layout();
    const int screen = AvailableGeometry(parent).width();
    int leftLimit = edgesGiveWay ? -screen : 0;
    int rightLimit = edgesGiveWay ? screen : parent->width();
    for (QObject* object : parent->children()) {
        auto* other = qobject_cast<QWidget*>(object);
        if (!other || other == widget || other->isWindow() || other->isHidden())
            continue;
        const QRect r = other->geometry();
        if (r.intersects(place) || r.bottom() < place.top() || r.top() > place.bottom())
            continue;
        if (r.left() > place.right())
            rightLimit = qMin(rightLimit, r.left() - Gap);
        else if (r.right() < place.left())
            leftLimit = qMax(leftLimit, r.right() + 1 + Gap);
    }
    const int roomLeft = qMax(0, place.left() - leftLimit);
    const int roomRight = qMax(0, rightLimit - place.right() - 1);
    int grow = need - place.width();
    int toLeft = 0, toRight = 0;
    switch (Direction(widget)) {
    case -1:
        toLeft = qMin(grow, roomLeft);
        toRight = qMin(grow - toLeft, roomRight);
        break;
    case 0:
        toLeft = qMin(grow / 2, roomLeft);
        toRight = qMin(grow - toLeft, roomRight);
        toLeft = qMin(grow - toRight, roomLeft);
        break;
    default:
        toRight = qMin(grow, roomRight);
        break;
    }
    if (toLeft <= 0 && toRight <= 0)
        return;
    const int width = place.width() + toLeft + toRight;
    if (widget->minimumWidth() == widget->maximumWidth())
        widget->setFixedWidth(width);
    else if (widget->maximumWidth() < width)
        widget->setMaximumWidth(width);
    widget->setGeometry(place.left() - toLeft, place.top(), width, place.height());
}

// Lets a widget in a layout have its text's width.
void LetGrow(QWidget* widget, int need)
{
    if (widget->maximumWidth() < need)
        widget->setMaximumWidth(need);
    if (widget->minimumWidth() > 0 && widget->minimumWidth() < need)
        widget->setMinimumWidth(need);
}

void FitTexts(QWidget* window)
{
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->isWindow() || !widget->isVisibleTo(window))
            continue;
        const int need = NeededWidth(widget);
        if (need <= widget->width())
            continue;
        if (InLayout(widget))
            LetGrow(widget, need);
        else
            Widen(widget, need);
    }
}

// The controls placed by hand on a parent without a layout, once one of their texts changed.
void FitChildrenOf(QWidget* parent)
{
    for (QObject* object : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow() || widget->isHidden())
            continue;
        const int need = NeededWidth(widget);
        if (need > widget->width())
            Widen(widget, need);
    }
}

// A window laid out by hand grows to show every control it holds.
void HoldControls(QWidget* window, const QRect& screen)
{
    if (window->layout())
        return;
    QRect bound;
    QList<QWidget*> shown;
    for (QObject* object : window->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && !widget->isWindow() && !widget->isHidden()) {
            bound |= widget->geometry();
            shown << widget;
        }
    }
    if (bound.isNull())
        return;
    // A control out past the left or the top edge (a heading centred over a narrower window)
    // brings every control along by as much, and the window grows by it on both sides.
    const int left = qMax(0, -bound.left());
    const int top = qMax(0, -bound.top());
    if (left > 0 || top > 0) {
        for (QWidget* widget : shown)
            widget->move(widget->x() + left, widget->y() + top);
        bound.translate(left, top);
    }
    const int width = qMin(qMax(window->width() + left, bound.right() + 1), screen.width());
    const int height = qMin(qMax(window->height() + top, bound.bottom() + 1), screen.height());
    if (width == window->width() && height == window->height())
        return;
    if (window->minimumWidth() == window->maximumWidth() && window->minimumHeight() == window->maximumHeight())
        window->setFixedSize(width, height);
    else
        window->resize(width, height);
}

// The frame a window manager puts around a window. A window is first shown before the manager
// has framed it, when Qt still knows no frame: the frame of a window framed earlier stands in,
// or a title bar and borders' worth while none has been. A screen without a window manager
// (the offscreen platform) frames nothing.
QMargins s_learntFrame(4, 28, 4, 4);

bool Managed()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool Frameless(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::FramelessWindowHint) || window->windowType() == Qt::Popup ||
           window->windowType() == Qt::ToolTip || window->windowType() == Qt::SplashScreen;
}

// What a window manager says of the frame it drew around a window, on an X11 desktop whose
// manager tells it (_NET_FRAME_EXTENTS, which openbox, Xfce, GNOME and KDE keep): its sides, or
// none while it has not framed the window. Nothing where the manager does not tell.
//
// The frame Qt works out by itself from the windows around ours is wrong while the manager is
// still building it: read against the manager's own window while that is a pixel wide (sides
// below nothing), or before the window is placed inside it (a title bar's height below the
// window instead of above it). A window placed by such a frame ends with its title bar off the
// screen; the manager's word is what it drew.
std::optional<std::optional<QMargins>> ManagerFrame(const QWidget* window)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    };
    static const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    static const xcb_atom_t supportedAtom = atom("_NET_SUPPORTED");
    // Whether the manager keeps the frame's sides at all: once it has said so it is believed;
    // until then it is asked again (a manager may start after the program).
    static bool told = false;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!told && screen && extents != XCB_ATOM_NONE && supportedAtom != XCB_ATOM_NONE) {
        if (xcb_get_property_reply_t* supported = xcb_get_property_reply(
                connection, xcb_get_property(connection, false, screen->root, supportedAtom, XCB_ATOM_ATOM, 0, 4096),
                nullptr)) {
            if (supported->type == XCB_ATOM_ATOM && supported->format == 32) {
                const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported));
                const int count = xcb_get_property_value_length(supported) / int(sizeof(xcb_atom_t));
                for (int i = 0; i < count && !told; ++i)
                    told = atoms[i] == extents;
            }
            std::free(supported);
        }
    }
    if (!told)
        return std::nullopt;
    const WId id = window->internalWinId();
    if (!id)
        return std::optional<QMargins>();
    std::optional<QMargins> frame;
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, false, xcb_window_t(id), extents, XCB_ATOM_CARDINAL, 0, 4), nullptr)) {
        if (reply->type == XCB_ATOM_CARDINAL && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
            // Left, right, top and bottom, in that order.
            const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            const QMargins margins{int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3])};
            if (!margins.isNull())
                frame = margins;
        }
        std::free(reply);
    }
    return frame;
}

// Where the window stands as the X server has it (its inside, in the screen's coordinates): the
// manager's last answer, which Qt's own geometry runs ahead of (a window placed anew reads as
// placed at once, while the manager may still be answering an older placing). Nothing where
// the server cannot be asked.
std::optional<QRect> ServerGeometry(const QWidget* window)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const WId id = window->internalWinId();
    if (!connection || !id)
        return std::nullopt;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    const auto sizeCookie = xcb_get_geometry(connection, xcb_drawable_t(id));
    const auto placeCookie = xcb_translate_coordinates(connection, xcb_window_t(id), screen->root, 0, 0);
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection, sizeCookie, nullptr);
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(connection, placeCookie, nullptr);
    std::optional<QRect> geometry;
    if (size && place)
        geometry = QRect(place->dst_x, place->dst_y, size->width, size->height);
    std::free(size);
    std::free(place);
    return geometry;
}

// A side of a window manager's frame is a border or a title bar; a frame Qt reads while the
// manager is still building it can come out hundreds of pixels wide or below nothing. No frame
// is that.
constexpr int MostFrameSide = 100;

// The frame as it stands; null when the manager has not framed the window yet, or has not
// finished framing it.
QMargins KnownFrame(const QWidget* window)
{
    if (const auto told = ManagerFrame(window))
        return told->value_or(QMargins());
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    for (const int side : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        if (side < 0 || side > MostFrameSide)
            return {};
    return margins;
}

QMargins FrameOf(const QWidget* window)
{
    const QMargins known = KnownFrame(window);
    if (!known.isNull()) {
        // A maximized window loses its borders: only a normal one tells the frame of others.
        if (!window->isMaximized() && !window->isFullScreen())
            s_learntFrame = known;
        return known;
    }
    if (!Managed() || Frameless(window))
        return {};
    return s_learntFrame;
}

// No larger than the screen's free area and within it, frame and all.
void KeepOnScreen(QWidget* window, const QRect& screen)
{
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QMargins frame = FrameOf(window);
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const int width = qMin(window->width(), screen.width() - frameWidth);
    const int height = qMin(window->height(), screen.height() - frameHeight);
    if (width != window->width() || height != window->height()) {
        if (window->maximumWidth() > width)
            window->setMaximumWidth(width);
        if (window->maximumHeight() > height)
            window->setMaximumHeight(height);
        window->setMinimumSize(qMin(window->minimumWidth(), width), qMin(window->minimumHeight(), height));
        window->resize(width, height);
    }
    // Where the frame's top left corner lies, and where it must.
    const QPoint inner = window->geometry().topLeft();
    const QRect now(inner.x() - frame.left(), inner.y() - frame.top(), window->width() + frameWidth,
                    window->height() + frameHeight);
    int x = now.x(), y = now.y();
    if (now.right() > screen.right())
        x = screen.right() + 1 - now.width();
    if (now.bottom() > screen.bottom())
        y = screen.bottom() + 1 - now.height();
    x = qMax(x, screen.left());
    y = qMax(y, screen.top());
    // The window is placed by its inside, where the frame is not known yet too: a move() of a
    // window not yet framed places its inside where its frame was meant to be.
    if (x != now.x() || y != now.y())
        window->setGeometry(QRect(QPoint(x + frame.left(), y + frame.top()), window->size()));
}

// The title bar a window manager draws over a window holds its title in a bold face a little
// larger than the program's (openbox's bold 8 points) beside the window's icon and its three
// buttons: openbox, Xfce and GNOME take about this room for them and the title's margins.
constexpr int TitleBarRoom = 110;

int TitleWidth(const QWidget* window)
{
    const QString title = window->windowTitle();
    if (title.trimmed().isEmpty() || Frameless(window))
        return 0;
    QFont face = QApplication::font();
    face.setBold(true);
    face.setPointSizeF(face.pointSizeF() + 1);
    return QFontMetrics(face).horizontalAdvance(title) + TitleBarRoom;
}

// A window is as wide as its title where the screen leaves room, so the window manager never
// cuts its caption ("Super User P...sword Entry").
void FitTitle(QWidget* window, const QRect& screen)
{
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QMargins frame = FrameOf(window);
    const int need = qMin(TitleWidth(window), screen.width() - frame.left() - frame.right());
    if (need <= window->width())
        return;
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(need);
    else if (window->maximumWidth() < need)
        window->setMaximumWidth(need);
    window->resize(need, window->height());
}

int WidthAllowed(QWidget* window, const QRect& screen);

// The room a window laid out has for its layout: as wide as the screen and its own design let it
// be, or wider where it stands so (maximized). Never the width it stands at for the moment: a
// busy computer's window manager tells a window sizes of its own (the hundred by thirty it first
// knew it by, before it answers the program's), and the fit does not fight the manager while
// the X server has the window so; what the window's texts and fields need is the same for that.
int Room(QWidget* window, const QRect& screen)
{
    return qMax(window->width(), WidthAllowed(window, screen));
}

// A window laid out whose fields of a fixed width need more room than the screen leaves it
// (an invoice's head on a 1024 pixels wide screen): rather than let its layout draw captions over
// fields, the fields give up to two fifths of their width, the widest first in proportion, and
// take it back where there is room.
void LetFieldsGiveWay(QWidget* window)
{
    QLayout* layout = window->layout();
    if (!layout || layout->minimumSize().width() <= Room(window, AvailableGeometry(window)))
        return;
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        const int designed = field->maximumWidth();
        if (field->minimumWidth() != designed || designed <= 0 || designed >= QWIDGETSIZE_MAX || !InLayout(field))
            continue;
        field->setMinimumWidth(designed * 3 / 5);
        field->setSizePolicy(QSizePolicy::Expanding, field->sizePolicy().verticalPolicy());
        field->setProperty("_dvGivesWay", true);
    }
    layout->activate();
}

const char* const FramedFitProperty = "_dvFramedFitted";
// The window and its frame as they stood when they were last fitted to the screen.
const char* const FramedPlaceProperty = "_dvFramedPlace";
// Whether the window is being fitted to its frame (RefitWhenFramed's look is running).
const char* const FramedFittingProperty = "_dvFramedFitting";
// The frame as the manager last put it where the window was fitted again for it.
const char* const MovedByManagerProperty = "_dvMovedByManager";

// Once the window manager has framed a window, its real frame is fitted to the screen; until
// then the window is looked at again now and then, however long the manager takes (a maximized
// window has no frame to fit). It is fitted again whenever the manager's answer puts it
// elsewhere, until the whole frame stands on the screen as the X server has it: Qt's geometry
// tells a placing the moment it is asked, and the manager of a busy computer may answer an
// older one after it, leaving the title bar above the screen. A frame larger than the screen
// is made to fit it.
void RefitWhenFramed(QWidget* window)
{
    if (!Managed() || Frameless(window) || window->property(FramedFittingProperty).toBool())
        return;
    window->setProperty(FramedFitProperty, false);
    window->setProperty(FramedFittingProperty, true);
    window->setProperty(FramedPlaceProperty, QVariant());
    auto* timer = new QTimer(window);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, window, [window, timer] {
        const Fitting fitting;
        const QMargins frame = KnownFrame(window);
        const bool framed = !frame.isNull();
        bool placed = true;
        if (framed && window->isVisible() && !window->isMaximized() && !window->isFullScreen()) {
            const QRect screen = AvailableGeometry(window);
            const QRect whole = ServerGeometry(window).value_or(window->geometry()).marginsAdded(frame);
            placed = screen.contains(whole);
            // Fitted when first framed, and again only once the manager has answered the
            // last fitting (the window or its frame stands elsewhere since).
            const QVariant last = window->property(FramedPlaceProperty);
            if (!last.isValid() || (!placed && last.toRect() != whole)) {
                KeepOnScreen(window, screen);
                LetFieldsGiveWay(window);
                window->setProperty(FramedPlaceProperty, window->geometry().marginsAdded(frame));
                placed = placed && last.isValid();
            }
        }
        if ((framed && placed) || !window->isVisible() || window->isMaximized() || window->isFullScreen()) {
            window->setProperty(FramedFitProperty, true);
            window->setProperty(FramedFittingProperty, false);
            timer->deleteLater();
        }
    });
    timer->start();
}

// A window the manager moves or sizes after it was fitted to its frame (an answer of a busy
// computer's manager that comes late) is fitted again when its title bar stands above the
// screen or off its left, or its frame is larger than the screen: the clerk could neither move
// it nor read it. Once for each place the manager so puts it, so that a manager that keeps it
// there is not fought; a window dragged off the screen's right or bottom is left where it is.
void RefitWhenMovedOff(QWidget* window)
{
    if (!Managed() || Frameless(window) || !window->isVisible() || window->isMaximized() || window->isFullScreen() ||
        window->property(FramedFittingProperty).toBool() || !window->property(FramedFitProperty).isValid())
        return;
    const QMargins frame = KnownFrame(window);
    if (frame.isNull())
        return;
    const QRect screen = AvailableGeometry(window);
    const QRect whole = window->geometry().marginsAdded(frame);
    if (whole.top() >= screen.top() && whole.left() >= screen.left() && whole.width() <= screen.width() &&
        whole.height() <= screen.height())
        return;
    if (window->property(MovedByManagerProperty).toRect() == whole)
        return;
    window->setProperty(MovedByManagerProperty, whole);
    RefitWhenFramed(window);
}

// The width a caption needs to stand on two lines, broken at a blank (its width on one, need,
// less the text's own); 0 for a text without a blank.
int TwoLinesWidth(const QLabel& label, int need)
{
    const QString text = label.text();
    const QFontMetrics metrics = label.fontMetrics();
    const int around = need - metrics.horizontalAdvance(text);
    int best = 0;
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        const int wider = qMax(metrics.horizontalAdvance(text.left(at).trimmed()),
                               metrics.horizontalAdvance(text.mid(at + 1).trimmed()));
        if (best == 0 || wider < best)
            best = wider;
    }
    return best > 0 ? best + around : 0;
}

// How wide a window laid out may be made: the screen, and a width of its own design, allow.
int WidthAllowed(QWidget* window, const QRect& screen)
{
    const QMargins frame = FrameOf(window);
    return qMin(window->maximumWidth(), screen.width() - frame.left() - frame.right());
}

// Texts set once a window is up (a party chosen and its balance, a caption that follows a
// choice, a field filled by the program) get their room as on the first show, each time:
//  - a text field in a layout is let grow to its text, one placed by hand widens into the free
//    room beside it; a field being typed into is left as it is until it is left;
//  - a window whose layout cannot then hold its controls grows, up to the screen;
//  - a caption its layout still cannot give its width goes on as many lines as it needs.
void RefitTexts(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    const Fitting fitting;
    // The layouts made as the texts now stand, before they are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect screen = AvailableGeometry(window);
    const auto cut = [window](const std::function<void(QWidget*, int)>& mend) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->isWindow() || !widget->isVisibleTo(window) ||
                (qobject_cast<QLineEdit*>(widget) && widget->hasFocus()))
                continue;
            const int need = NeededWidth(widget);
            if (need > widget->width())
                mend(widget, need);
        }
    };
    cut([](QWidget* widget, int need) {
        if (!InLayout(widget))
            Widen(widget, need);
        else if (!qobject_cast<QLabel*>(widget))
            LetGrow(widget, need);
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = window->layout()) {
        const int want = qMin(layout->minimumSize().width(), WidthAllowed(window, screen));
        if (want > window->width() && !window->isMaximized() && !window->isFullScreen()) {
            window->resize(want, window->height());
            KeepOnScreen(window, screen);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        // On two lines where the layout has their room, else on as many as the layout leaves;
        // only where the window, as wide as it may be, cannot give its layout its width (a
        // caption is narrower than its text while the manager has the window narrow).
        QList<QLabel*> wrapped;
        if (layout->minimumSize().width() > Room(window, screen)) {
            cut([&wrapped](QWidget* widget, int need) {
                if (auto* label = qobject_cast<QLabel*>(widget); label && InLayout(label)) {
                    const int twoLines = TwoLinesWidth(*label, need);
                    label->setWordWrap(true);
                    if (twoLines > label->minimumWidth())
                        label->setMinimumWidth(twoLines);
                    wrapped << label;
                }
            });
        }
        if (!wrapped.isEmpty()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (layout->minimumSize().width() > Room(window, screen)) {
                for (QLabel* label : wrapped)
                    label->setMinimumWidth(0);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            }
        }
    } else {
        HoldControls(window, screen);
        KeepOnScreen(window, screen);
    }
}

// A refit of the window's texts once the events of the moment are done (a choice sets a field
// and several captions at once).
void RefitSoon(QWidget* window)
{
    if (!window || window->property(RefitDueProperty).toBool())
        return;
    window->setProperty(RefitDueProperty, true);
    QTimer::singleShot(0, window, [w = QPointer<QWidget>(window)] {
        if (!w)
            return;
        w->setProperty(RefitDueProperty, false);
        RefitTexts(w);
    });
}

// A text field's text set by the program once its window is up is fitted like a caption's.
void FollowFieldTexts(QWidget* window)
{
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (field->property(FollowedProperty).toBool())
            continue;
        field->setProperty(FollowedProperty, true);
        QObject::connect(field, &QLineEdit::textChanged, field, [field] {
            if (!field->hasFocus() && field->window()->property(FittedProperty).toBool())
                RefitSoon(field->window());
        });
    }
}

// The width the fit gives a window: its title's (where the screen has the room), and a window
// laid out the width its layout needs, up to what the screen and its own design allow.
int FittedWidth(QWidget* window, const QRect& screen)
{
    const QMargins frame = FrameOf(window);
    int want = qMin(TitleWidth(window), screen.width() - frame.left() - frame.right());
    if (QLayout* layout = window->layout())
        want = qMax(want, qMin(layout->minimumSize().width(), WidthAllowed(window, screen)));
    return want;
}

// A width the program asks of a window, as it is sized (before it is shown and fitted too).
void NoteAsked(QWidget* window, int width)
{
    QVariantList asked = window->property(AskedWidthsProperty).toList();
    if (!asked.isEmpty() && asked.last().toInt() == width)
        return;
    asked << width;
    if (asked.size() > SizesKept)
        asked.removeFirst();
    window->setProperty(AskedWidthsProperty, asked);
}

// Whether the width is one the program asked of the window before the size it gave it last:
// the manager's answer to an older request, come after the later one.
bool AskedBefore(const QWidget* window, int width)
{
    QVariantList asked = window->property(AskedWidthsProperty).toList();
    if (asked.isEmpty() || asked.takeLast().toInt() == width)
        return false;
    return asked.contains(QVariant(width));
}

void NoteSize(QWidget* window, const QSize& size, bool spontaneous)
{
    QStringList sizes = window->property(SizesProperty).toStringList();
    sizes << QStringLiteral("%1x%2 by %3")
                 .arg(size.width())
                 .arg(size.height())
                 .arg(spontaneous ? QStringLiteral("the window manager")
                                  : s_fitting > 0 ? QStringLiteral("the fit") : QStringLiteral("the program"));
    if (sizes.size() > SizesKept)
        sizes.removeFirst();
    window->setProperty(SizesProperty, sizes);
    if (!spontaneous) {
        window->setProperty(GivenSizeProperty, size);
        NoteAsked(window, size.width());
    }
}

// The width a window must keep: its fit's, and at least the size the program gave it (a
// window placed by its own coordinates has no layout to tell its width).
int KeptWidth(QWidget* window, const QRect& screen)
{
    const QMargins frame = FrameOf(window);
    const int given = qMin(window->property(GivenSizeProperty).toSize().width(),
                           screen.width() - frame.left() - frame.right());
    return qMax(FittedWidth(window, screen), given);
}

// A window the window manager narrowed after it was fitted (a busy computer's manager answers
// an older size after the fit's, or holds the window to a size of its own) is fitted again:
// its title and its texts get their room back. Where the X server too has it as narrow, once
// for each width the manager so gives it, so that a manager that keeps it there is not fought;
// where the server has it wider, Qt was told a size that no longer stands (a late answer, such
// as the size the manager first knew the window by). Either way the window goes back to the
// size the program gave it (the size it was shown at, where the program sized it as it came
// up), not to its title's width alone, and its texts are fitted there. A window the manager or
// the user narrows at the server but no narrower than its title and layout need keeps that
// width, unless it is a width the program itself asked before its last: a busy manager that
// answers the program's requests in their order, an older one after a later one (a report
// sized to its first columns and then to all of them), has it that narrow at the server too
// for a moment, and again each time it so answers.
void KeepFitted(QWidget* window)
{
    if (!window->isVisible() || window->isMaximized() || window->isFullScreen() ||
        window->property(KeepFitDueProperty).toBool())
        return;
    const QRect screen = AvailableGeometry(window);
    if (window->width() >= KeptWidth(window, screen)) {
        window->setProperty(NarrowedProperty, QVariant());
        return;
    }
    const bool serverNarrow = ServerGeometry(window).value_or(window->geometry()).width() <= window->width();
    if (serverNarrow && window->width() >= FittedWidth(window, screen) && !AskedBefore(window, window->width())) {
        window->setProperty(NarrowedProperty, QVariant());
        return;
    }
    if (serverNarrow && window->property(NarrowedProperty).toInt() == window->width())
        return;
    if (serverNarrow)
        window->setProperty(NarrowedProperty, window->width());
    window->setProperty(KeepFitDueProperty, true);
    QTimer::singleShot(0, window, [w = QPointer<QWidget>(window)] {
        if (!w)
            return;
        w->setProperty(KeepFitDueProperty, false);
        if (!w->isVisible() || w->isMaximized() || w->isFullScreen())
            return;
        const Fitting fitting;
        const QRect screen = AvailableGeometry(w);
        const QSize given = w->property(GivenSizeProperty).toSize();
        if (given.isValid() && (w->width() < given.width() || w->height() < given.height()))
            w->resize(qMax(w->width(), given.width()), qMax(w->height(), given.height()));
        FitTitle(w, screen);
        RefitTexts(w);
        KeepOnScreen(w, screen);
    });
}

class FitOnShow : public QObject
{
public:
    explicit FitOnShow(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A text set once the window is up (a caption that follows a choice) asks its parent
        // for a new layout: a parent placed by hand fits its controls again.
        if (event->type() == QEvent::LayoutRequest) {
            auto* parent = qobject_cast<QWidget*>(watched);
            if (!parent || !parent->isVisible() || !parent->window()->property(FittedProperty).toBool())
                return false;
            if (parent->layout()) {
                RefitSoon(parent->window());
                return false;
            }
            const Fitting fitting;
            FitChildrenOf(parent);
            if (parent->isWindow()) {
                const QRect screen = AvailableGeometry(parent);
                HoldControls(parent, screen);
                KeepOnScreen(parent, screen);
            }
            return false;
        }
        // A field typed into is fitted to what it holds once it is left.
        if (event->type() == QEvent::FocusOut) {
            auto* field = qobject_cast<QLineEdit*>(watched);
            if (field && field->window()->property(FittedProperty).toBool())
                RefitSoon(field->window());
            return false;
        }
        // A title set once the window is up (a master window's mode) is fitted too.
        if (event->type() == QEvent::WindowTitleChange) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window && window->isWindow() && window->isVisible() && window->property(FittedProperty).toBool()) {
                const Fitting fitting;
                const QRect screen = AvailableGeometry(window);
                FitTitle(window, screen);
                KeepOnScreen(window, screen);
            }
            return false;
        }
        // The manager's answers come as moves and resizes, however late.
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (!window || !window->isWindow())
                return false;
            if (!window->property(FittedProperty).toBool()) {
                if (event->type() == QEvent::Resize && !event->spontaneous())
                    NoteAsked(window, static_cast<QResizeEvent*>(event)->size().width());
                return false;
            }
            if (event->type() == QEvent::Resize) {
                NoteSize(window, static_cast<QResizeEvent*>(event)->size(), event->spontaneous());
                if (event->spontaneous())
                    KeepFitted(window);
            }
            RefitWhenMovedOff(window);
            return false;
        }
        if (event->type() != QEvent::ShowToParent)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || window->property(FittedProperty).toBool())
            return false;
        const Qt::WindowType type = window->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
            return false;
        window->setProperty(FittedProperty, true);
        // The size the program shows it at (sized as it came up, before the fit watched it) is
        // the size it gave it.
        NoteSize(window, window->size(), false);
        Fit(window);
        FollowFieldTexts(window);
        RefitWhenFramed(window);
        // Texts a window sets as it comes up are fitted too, once it is up.
        QTimer::singleShot(0, window, [w = QPointer<QWidget>(window)] {
            if (w && w->isVisible())
                Fit(w);
        });
        return false;
    }
};

FitOnShow* s_installed = nullptr;

} // namespace

QRect AvailableGeometry(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
}

QMargins FrameMargins(const QWidget* window)
{
    return window ? FrameOf(window) : QMargins();
}

bool FittedToItsFrame(const QWidget* window)
{
    const QVariant fitted = window ? window->property(FramedFitProperty) : QVariant();
    return !fitted.isValid() || fitted.toBool();
}

bool FramedByManager(const QWidget* window)
{
    return window && (!Managed() || Frameless(window) || !KnownFrame(window).isNull());
}

QStringList SizesAsTheyCame(const QWidget* window)
{
    return window ? window->property(SizesProperty).toStringList() : QStringList();
}

void Fit(QWidget* window)
{
    if (!window)
        return;
    const Fitting fitting;
    const QRect screen = AvailableGeometry(window);
    FitTexts(window);
    HoldControls(window, screen);
    FitTitle(window, screen);
    KeepOnScreen(window, screen);
    LetFieldsGiveWay(window);
}

void Install()
{
    if (!qApp || s_installed)
        return;
    s_installed = new FitOnShow(qApp);
    qApp->installEventFilter(s_installed);
}

} // namespace modWindowFit
