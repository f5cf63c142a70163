#include "screens/ScreenRig.h"

#include "app/AppLanguage.h"
#include "feedback/FeedbackMail.h"
#include "support/ShownTexts.h"
#include "support/kit/LayoutAudit.h"
#include "ui/DeferredContent.h"

#include <QAbstractAnimation>
#include <QBasicTimer>
#include <QTimerEvent>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace {

// Holds every animation where it is while it is installed: it never advances them. A looping
// pulse (a section with pending changes) would otherwise move on between the window's picture and
// a fresh paint of it, and read as stale paint when the machine is slow enough for a frame of it
// to fall between the two.
class HeldAnimations : public QAnimationDriver {
public:
    HeldAnimations() { install(); }
    ~HeldAnimations() override { uninstall(); }
    HeldAnimations(const HeldAnimations &) = delete;
    HeldAnimations &operator=(const HeldAnimations &) = delete;
};

} // namespace

namespace ScreenRig {

struct FastAnimations::Driver : QAnimationDriver {
    Driver() { install(); }
    ~Driver() override { uninstall(); }
    Driver(const Driver &) = delete;
    Driver &operator=(const Driver &) = delete;

    qint64 elapsed() const override { return frames * 1000; }

protected:
    void start() override {
        QAnimationDriver::start();
        frame.start(16, this);
    }
    void stop() override {
        frame.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent *event) override {
        if (event->timerId() != frame.timerId())
            return QAnimationDriver::timerEvent(event);
        ++frames;
        advance();
    }

private:
    QBasicTimer frame;
    qint64 frames = 0;
};

FastAnimations::FastAnimations() : m_driver(std::make_unique<Driver>()) {}
FastAnimations::~FastAnimations() = default;

QString appearanceName(bool dark) {
    return dark ? QStringLiteral("dark") : QStringLiteral("light");
}

void savePicture(QWidget &window, const QString &name) {
    const QString folder = qEnvironmentVariable("DOVENRIK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(800); // past the staggered fade-in of the screen's parts
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QStringList check(Shown &shown, const QString &label) {
    QStringList failures;
    // A restyle posts layout requests that post more (a row grows, then its window refits):
    // let every round of them run, as the event loop does before the next frame.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    if (shown.ownCheck) {
        for (const QString &problem : shown.ownCheck())
            failures << label + QStringLiteral(" · ") + problem;
    }
    for (auto &window : shown.windows) {
        if (window->layout())
            window->layout()->activate();
        QCoreApplication::processEvents();
        for (const LayoutAudit::Finding &finding : LayoutAudit::audit(window.get()))
            failures << label + QStringLiteral(" · ") + finding.toString();
        for (QMenu *menu : window->findChildren<QMenu *>()) {
            if (qobject_cast<QMenu *>(menu->parent()))
                continue; // a sub-menu is read with its menu
            for (const LayoutAudit::Finding &finding : LayoutAudit::auditMenu(menu))
                failures << label + QStringLiteral(" · ") + finding.toString();
        }
    }
    return failures;
}

bool deferredContentLoaded(const Shown &shown) {
    for (const auto &window : shown.windows)
        for (const DeferredContent *content : window->findChildren<DeferredContent *>())
            if (content->isVisible() && !content->isLoaded())
                return false;
    return true;
}

QStringList stalePaint(QWidget &area, const QString &name) {
    QWidget *window = area.window();
    const HeldAnimations held;
    // Whatever updates are still queued reach the backing store first, as before the next frame.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const QRect rect(area.mapTo(window, QPoint(0, 0)), area.size());
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.isNull() || shown.size() != fresh.size())
        return {QStringLiteral("%1: the window's picture could not be read (%2×%3 against %4×%5)")
                    .arg(name)
                    .arg(shown.width())
                    .arg(shown.height())
                    .arg(fresh.width())
                    .arg(fresh.height())};
    int differing = 0;
    QRect where;
    const QRect inside = rect.intersected(fresh.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = fresh.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                std::abs(qBlue(a) - qBlue(b)) > 2) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    if (differing == 0) return {};
    return {QStringLiteral("%1: %2 pixels at %3,%4 %5×%6 show stale paint, not what a fresh paint draws")
                .arg(name)
                .arg(differing)
                .arg(where.x())
                .arg(where.y())
                .arg(where.width())
                .arg(where.height())};
}

const KoreanFixtures &koreanFixtures() {
    static const KoreanFixtures kept = [] {
        KoreanFixtures made;
        made.programWords = ShownTexts::catalogueSources(QStringLiteral(DOVENRIK_SOURCE_DIR "/translations/dovenrik_en.ts"));
        made.fixtures = ShownTexts::fixtureKorean(
            {QStringLiteral(DOVENRIK_SOURCE_DIR "/tests/screens"), QStringLiteral(DOVENRIK_SOURCE_DIR "/tests/support")},
            made.programWords, &made.programWordsWritten);
        for (AppLanguage each : AppLanguages::allCases())
            if (each != AppLanguage::system) made.fixtures << AppLanguages::displayName(each);
        // The feedback mail's subject head stays Korean in every language: the mailbox it goes
        // to sorts the mails by its tag.
        for (FeedbackMail::Kind kind : FeedbackMail::allKinds()) made.fixtures << FeedbackMail::subjectPrefix(kind);
        return made;
    }();
    return kept;
}

} // namespace ScreenRig
