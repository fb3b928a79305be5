/*
 * Runs the single payment screen: it picks the frame the screen appears in, brings it up and takes
 * it down. Opening first prepares the stores, then pushes a route or starts a coroutine that waits
 * on a popup for as long as it shows. Whether the screen is open is worked out from the top of the
 * route stack and a popup counter. Closing pops a route directly, but only signals a popup, whose
 * counter falls once the awaited dialog or sheet call returns.
 */
#include "features/payment/viewmodel/payment_screen_opener.h"

#include "core/constants/app/main_pages.h"
#include "core/helpers/async.h"
#include "core/helpers/clock.h"
#include "core/init/di/locator.h"
#include "core/init/routes/app_router.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_store.h"
#include "features/payment/viewmodel/payment_store.h"
#include "features/takeaway/viewmodel/takeaway_cart_store.h"
#include "core/init/routes/dialog_host.h"

#include <QJSEngine>
#include <QPointer>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

const QString paymentPath = QStringLiteral("/payment");
const QString paymentScreen = QStringLiteral("PaymentView");

// The table plan shows this long after the dine-in CLOSE, once the screen has gone.
constexpr auto tablePlanPause = 500ms;

// Owns the screen object. Going through the slot lets the test reset look for a screen without
// creating one.
std::unique_ptr<PaymentScreen> &slot()
{
    static std::unique_ptr<PaymentScreen> screen;
    return screen;
}

bool routeShowsPayment()
{
    const auto &stack = AppRouter::instance().stack();
    // Only the top entry counts, so a payment route covered by another page reads as not open.
    return !stack.isEmpty() && stack.last().path == paymentPath;
}

QString frameName(PaymentScreen::Frame frame)
{
    switch (frame) {
    case PaymentScreen::Route:
        return QStringLiteral("route");
    case PaymentScreen::Dialog:
        return QStringLiteral("dialog");
    case PaymentScreen::Sheet:
        return QStringLiteral("sheet");
    }
    return QString();
}

} // namespace

PaymentScreen::PaymentScreen(QObject *parent) : QObject(parent) {}

PaymentScreen &PaymentScreen::instance()
{
    auto &screen = slot();
    if (!screen)
        screen.reset(new PaymentScreen(nullptr));
    return *screen;
}

PaymentScreen *PaymentScreen::create(QQmlEngine *, QJSEngine *)
{
    PaymentScreen *screen = &instance();
    // The engine would otherwise take ownership of what the factory returns and delete an object
    // that the slot's unique_ptr also deletes.
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

void PaymentScreen::resetForTesting()
{
    if (slot())
        slot()->m_popups = 0;
}

PaymentScreen::Frame PaymentScreen::frameFor(Opener opener, bool wide)
{
    if (wide)
        return Dialog;
    return opener == TableOrder ? Route : Sheet;
}

QSizeF PaymentScreen::dialogSize(int opener, double windowWidth, double windowHeight)
{
    // A 1320 by 800 window gives the takeaway cart 800 by 700 and other openers 1220 by 700. The
    // clamp keeps a window under 100 from yielding a negative size.
    const double height = std::max(0.0, windowHeight - 100);
    if (opener == TakeawayCart)
        return QSizeF(windowWidth / 1.65, height);
    return QSizeF(std::max(0.0, windowWidth - 100), height);
}

bool PaymentScreen::dismissible(int opener, bool inDialog) { return !(inDialog && opener == TakeawayCart); }

bool PaymentScreen::isOpen() const { return m_popups > 0 || routeShowsPayment(); }

void PaymentScreen::open(int opener)
{
    open(Opener(opener), !Locator::get<AppViewModel>().isMobile());
}

void PaymentScreen::open(Opener opener, bool wide)
{
    // One payment screen at a time: a second one would show the same payment twice.
    if (isOpen())
        return;
    if (opener == TableOrder)
        Locator::get<OrderViewModel>().resetPartialPaymentProducts();
    // Nothing is paid in this screen yet; before the screen's panel starts, which asks the store
    // for a fresh payment status.
    Locator::get<PaymentViewModel>().getPaymentMethods();
    const Frame frame = frameFor(opener, wide);
    if (frame == Route) {
        // Connected before the push so that the push's own stack change is forwarded too. The
        // connection stays for later openings, and UniqueConnection keeps them from adding
        // duplicates.
        connect(&AppRouter::instance(), &AppRouter::stackChanged, this, &PaymentScreen::isOpenChanged, Qt::UniqueConnection);
        AppRouter::instance().push(paymentScreen, {{QStringLiteral("opener"), int(opener)},
                                                   {QStringLiteral("frame"), frameName(frame)}});
        return;
    }
    // A QCoro task runs at once up to its first suspension, so the popup is already counted when
    // this returns and a second open is turned away.
    startDetached(showPopup(frame, opener));
}

QCoro::Task<> PaymentScreen::showPopup(Frame frame, Opener opener)
{
    QPointer<PaymentScreen> self(this);
    const QVariantMap properties{{QStringLiteral("opener"), int(opener)}, {QStringLiteral("frame"), frameName(frame)}};
    ++m_popups;
    Q_EMIT isOpenChanged();
    if (frame == Dialog)
        co_await DialogHost::instance().dialog(paymentScreen, properties, dismissible(opener, true));
    else
        co_await DialogHost::instance().bottomSheet(paymentScreen, properties, opener != TakeawayCart, false);
    if (!self)
        co_return;
    // The counter may have been zeroed by resetForTesting while the popup was showing; the clamp
    // stops it from going negative.
    m_popups = std::max(0, m_popups - 1);
    Q_EMIT isOpenChanged();
}

void PaymentScreen::close()
{
    if (routeShowsPayment())
        AppRouter::instance().pop();
    if (m_popups > 0)
        Q_EMIT closeRequested();
}

QCoro::Task<> PaymentScreen::closeAction()
{
    QPointer<PaymentScreen> self(this);
    auto &payments = Locator::get<PaymentViewModel>();
    auto &orders = Locator::get<OrderViewModel>();
    auto &app = Locator::get<AppViewModel>();
    startDetached(payments.resetPaymentStatus());
    // Both loading flags stay raised through the pause and the navigation, and are lowered only
    // once the table plan has been reached.
    orders.setIsLoadingOrder(true);
    app.setIsLoading(true);
    close();
    orders.setIsLoadingOrder(true);
    payments.setRefreshDineIn();
    app.setIsLoading(true);
    co_await app_clock::delay(tablePlanPause);
    if (!self)
        co_return;
    // The stores may have been replaced meanwhile (a log-out): take them again.
    co_await Locator::get<AppViewModel>().navigate(main_page::TablePlan);
    Locator::get<AppViewModel>().setIsLoading(false);
    Locator::get<OrderViewModel>().setIsLoadingOrder(false);
}

QCoro::QmlTask PaymentScreen::closeActionAsync() { return closeAction(); }

QCoro::Task<> PaymentScreen::closeButton()
{
    QPointer<PaymentScreen> self(this);
    // After a finished payment the payment is cancelled in the store and the takeaway order read
    // again before the screen goes; otherwise it closes straight away.
    if (Locator::get<PaymentViewModel>().paymentFinished()) {
        co_await Locator::get<PaymentViewModel>().cancelPaymentAction();
        if (!self)
            co_return;
        // The leading :: is needed because inside this class the plain name means the Opener
        // value.
        co_await Locator::get<::TakeawayCart>().getTakeawayOrder();
        if (!self)
            co_return;
    }
    close();
}

QCoro::QmlTask PaymentScreen::closeButtonAsync() { return closeButton(); }
