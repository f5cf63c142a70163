#include "testflight/views/TFFeedbackDetail.h"

#include "base/TextRules.h"

#include "base/DateText.h"
#include "kit/VeskPalette.h"
#include "platform/AtomicFile.h"
#include "platform/ResultGuard.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/TFCommonViews.h"
#include "testflight/views/TFGroupParts.h"
#include "ui/ShellPage.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSet>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The room between a picture's edge and the text of a failed one.
constexpr int pictureInset = 12;

// A rounded shape behind its content: a fill and, when given, a one-point outline.
class TFFeedbackBox : public QWidget {
public:
    TFFeedbackBox(VeskColor fill, std::optional<VeskColor> stroke, double radius)
        : m_fill(fill), m_stroke(stroke), m_radius(radius) {
        VeskStyle::follow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(shape, m_radius), VeskPalette::resolve(m_fill),
                                 m_stroke ? VeskPalette::resolve(*m_stroke) : QColor(Qt::transparent), m_stroke ? 1 : 0);
    }

private:
    VeskColor m_fill;
    std::optional<VeskColor> m_stroke;
    double m_radius;
};

// The page background under the placeholder and the scrolled detail.
class TFFeedbackBackground : public QWidget {
public:
    TFFeedbackBackground() { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), VeskPalette::canvas()); }
};

// A loading indicator alone, as wide as the column and at least 200 high.
QWidget *tfFeedbackWaiting(int minimumHeight) {
    auto *holder = new QWidget;
    holder->setMinimumHeight(minimumHeight);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new VeskLoadingIndicator(std::nullopt, 36.0), 0, Qt::AlignCenter);
    return holder;
}

QString tfFeedbackOrDash(const QString &text) { return text.isEmpty() ? QStringLiteral("-") : text; }

} // namespace

TFFeedbackPicture::TFFeedbackPicture(QWidget *parent) : QWidget(parent) {
    // As tall as the width it is given makes it, answered to the layout around it, which asks
    // about widths it has not given yet (a scroll area, with and without its bar). A height fixed
    // from its own resize answered with the last width's height: where the pictures just fit, the
    // detail's bar and the pictures' height chased each other for good.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_indicator = new VeskLoadingIndicator(std::nullopt, 36.0, VeskLoadingIndicator::ControlSize::regular, this);
    m_failure = new VeskLabel(tr("이미지를 불러오지 못했습니다 (링크가 만료되었을 수 있습니다 — 다시 읽기)."), 12, QFont::Normal,
                              VeskColor::inkTertiary, this);
    m_failure->setWrap(true);
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->hide();
    VeskStyle::follow(this, [this] { place(); });
}

void TFFeedbackPicture::showImage(const QImage &image) {
    m_state = State::loaded;
    m_image = image;
    m_indicator->hide();
    m_failure->hide();
    updateGeometry();
    update();
}

void TFFeedbackPicture::showFailure() {
    m_state = State::failed;
    m_indicator->hide();
    m_failure->show();
    updateGeometry();
    place();
    update();
}

QSize TFFeedbackPicture::sizeHint() const { return {300, heightFor(300)}; }

QSize TFFeedbackPicture::minimumSizeHint() const { return {120, heightFor(120)}; }

int TFFeedbackPicture::heightForWidth(int width) const { return heightFor(std::max(width, 120)); }

void TFFeedbackPicture::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    place();
}

void TFFeedbackPicture::place() {
    const QSize indicator = m_indicator->sizeHint();
    m_indicator->setGeometry(QRect(QPoint((width() - indicator.width()) / 2, (height() - indicator.height()) / 2), indicator));
    m_failure->setGeometry(rect().marginsRemoved(QMargins(pictureInset, pictureInset, pictureInset, pictureInset)));
}

int TFFeedbackPicture::heightFor(int width) const {
    if (m_state == State::loaded && m_image.width() > 0) {
        const double fitted = double(width) * m_image.height() / m_image.width();
        return std::clamp(int(std::ceil(fitted)), 1, 640);
    }
    const int text = m_state == State::failed ? m_failure->heightForWidth(width - 2 * pictureInset) + 2 * pictureInset : 0;
    return std::max(200, text);
}

void TFFeedbackPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = VeskStyle::rounded(QRectF(rect()), 12);
    painter.fillPath(shape, VeskPalette::sunken());
    if (m_state != State::loaded || m_image.isNull()) return;
    painter.setClipPath(shape);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF fitted = QSizeF(m_image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(), fitted.height());
    painter.drawImage(target, m_image);
}

TFFeedbackDetail::TFFeedbackDetail(TestFlightController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    m_chooseSaveLocation = [](QWidget *parentWidget, const QString &suggestedName, const QString &filter) {
        QFileDialog dialog(parentWidget);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(filter);
        dialog.setDirectory(QDir::homePath());
        dialog.selectFile(suggestedName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().first();
    };
    m_stack = new QStackedLayout(this);
    auto *placeholder = new TFFeedbackBackground;
    auto *placeholderColumn = new QVBoxLayout(placeholder);
    placeholderColumn->setContentsMargins(20, 20, 20, 20);
    auto *hint = new VeskLabel(tr("왼쪽에서 피드백을 고르세요."), 13, QFont::Normal, VeskColor::inkTertiary);
    hint->setWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    placeholderColumn->addStretch(1);
    placeholderColumn->addWidget(hint);
    placeholderColumn->addStretch(1);
    m_stack->addWidget(placeholder);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new TFFeedbackBackground;
    m_contentHolder = new QVBoxLayout(m_content);
    m_contentHolder->setContentsMargins(20, 20, 20, 20);
    m_contentHolder->setSpacing(0);
    scroll->setWidget(m_content);
    ShellPage::scrollUnderPageBottomBar(scroll);
    m_stack->addWidget(scroll);

    tfRedrawOn(m_controller, {TFShown::lists, TFShown::status, TFShown::feedback}, this, [this] { refresh(); });
    refresh();
}

QString TFFeedbackDetail::screenshotFileName(const TFFeedback &item, int index) {
    return QStringLiteral("feedback-") + item.id.left(8) + QLatin1Char('-') + QString::number(index + 1) +
           QStringLiteral(".png");
}

QString TFFeedbackDetail::crashLogFileName(const TFFeedback &item) {
    return QStringLiteral("feedback-") + item.id.left(8) + QStringLiteral(".crash");
}

bool TFFeedbackDetail::showsPlaceholder() const { return m_stack->currentIndex() == 0; }

QStringList TFFeedbackDetail::shownTexts() const { return showsPlaceholder() ? QStringList() : m_texts; }

TFFeedbackDetail::Shown TFFeedbackDetail::current() const {
    Shown shown;
    shown.item = m_controller.feedbackDesk().selectedFeedback();
    if (!shown.item) return shown;
    const auto log = m_controller.feedbackDesk().crashLogs().constFind(shown.item->id);
    if (log != m_controller.feedbackDesk().crashLogs().constEnd()) shown.crashLog = *log;
    else shown.crashLogUnreadable = m_controller.feedbackDesk().unreadableCrashLogs().contains(shown.item->id);
    if (const std::optional<TFBuild> build = m_controller.build(shown.item->buildID)) shown.buildTitle = build->displayTitle();
    return shown;
}

void TFFeedbackDetail::refresh() {
    const Shown shown = current();
    if (shown != m_shown) {
        m_shown = shown;
        rebuild(shown);
    }
    if (m_delete) m_delete->setEnabled(m_controller.busyAction().isEmpty());
}

void TFFeedbackDetail::rebuild(const Shown &shown) {
    if (m_body) {
        m_contentHolder->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater(); // a save button of the old body may be what is running now
    }
    m_delete = nullptr;
    m_saveCrashLog = nullptr;
    m_saveScreenshots.clear();
    m_pictures.clear();
    m_texts.clear();
    // Only the shown item's pictures are kept: a screenshot is megabytes once decoded.
    QSet<QString> wanted;
    if (shown.item)
        for (const TFFeedback::Image &image : shown.item->screenshots) wanted.insert(image.url.toString());
    m_images.removeIf([&](const auto &entry) { return !wanted.contains(entry.key()); });
    if (!shown.item) {
        m_stack->setCurrentIndex(0);
        return;
    }
    const TFFeedback &item = *shown.item;
    m_body = new QWidget;
    auto *row = new QHBoxLayout(m_body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);

    auto *right = new QWidget;
    right->setFixedWidth(300);
    auto *column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto *heading = new QVBoxLayout;
    heading->setSpacing(4);
    const QString titleText = ::title(item.kind) + QStringLiteral(" · ") + item.testerName();
    auto *titleLabel = new VeskLabel(titleText, 16, QFont::Bold, VeskColor::ink);
    titleLabel->setWrap(true);
    heading->addWidget(titleLabel);
    QStringList subtitleParts;
    if (!item.email.isEmpty()) subtitleParts << item.email;
    subtitleParts << (item.createdDate ? DateText::abbreviatedDateTime(*item.createdDate) : QStringLiteral("-"));
    const QString subtitle = subtitleParts.join(QStringLiteral(" · "));
    heading->addWidget(new VeskSelectableText(subtitle, 12, QFont::Normal, VeskColor::inkTertiary));
    column->addLayout(heading);
    m_texts << titleText << subtitle;

    auto *commentBox = new TFFeedbackBox(VeskColor::surface, VeskColor::hairline, 10);
    auto *commentColumn = new QVBoxLayout(commentBox);
    commentColumn->setContentsMargins(12, 12, 12, 12);
    const QString commentText = item.comment.isEmpty() ? tr("(의견 없음)") : item.comment;
    auto *comment = new VeskSelectableText(commentText, 13.5, QFont::Normal,
                                           item.comment.isEmpty() ? VeskColor::inkTertiary : VeskColor::ink);
    comment->setObjectName(QStringLiteral("comment"));
    commentColumn->addWidget(comment);
    column->addWidget(commentBox);
    m_texts << commentText;

    column->addWidget(buildFacts(item, shown.buildTitle));

    m_delete = new VeskOutlineButton(tr("피드백 삭제"), true, 30);
    connect(m_delete, &QAbstractButton::clicked, this, &TFFeedbackDetail::confirmDeletion);
    column->addWidget(m_delete, 0, Qt::AlignLeft);
    column->addStretch(1);

    QWidget *left = item.kind == TFFeedback::Kind::crash ? buildCrashSection(item, shown) : buildScreenshotSection(item);
    row->addWidget(left, 1, Qt::AlignTop);
    row->addWidget(right, 0, Qt::AlignTop);

    m_contentHolder->addWidget(m_body);
    m_stack->setCurrentIndex(1);
}

QWidget *TFFeedbackDetail::buildFacts(const TFFeedback &item, const QString &buildTitle) {
    auto *facts = new QWidget;
    auto *column = new QVBoxLayout(facts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QList<std::pair<QString, QString>> rows{{tr("빌드"), tfFeedbackOrDash(buildTitle)},
                                            {tr("기기"), tfFeedbackOrDash(item.deviceModel)},
                                            {tr("OS"), tfFeedbackOrDash(item.osVersion)},
                                            {tr("언어"), tfFeedbackOrDash(item.locale)}};
    // Without a width the item says nothing about its screen, whatever the height says.
    if (item.screenWidthInPoints >= 1)
        rows.append({tr("화면"), QString::number(item.screenWidthInPoints) + QStringLiteral(" × ") +
                                     QString::number(item.screenHeightInPoints)});
    for (const auto &[key, value] : rows) {
        column->addWidget(new VeskKeyValueRow(key, value, std::nullopt, false, 90));
        m_texts << TextRules::labelled(key, value);
    }
    return facts;
}

QWidget *TFFeedbackDetail::buildCrashSection(const TFFeedback &item, const Shown &shown) {
    const std::optional<QString> &log = shown.crashLog;
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_saveCrashLog = new VeskOutlineButton(tr(".crash 로 저장…"), false, 28);
    m_saveCrashLog->setEnabled(log && !log->isEmpty());
    connect(m_saveCrashLog, &QAbstractButton::clicked, this, [this, item] { saveCrashLog(item); });
    // Beside the facts the log's column is narrow at large text: the button then goes under the title.
    column->addWidget(new TFSplitRow(new VeskLabel(tr("충돌 로그"), 14, QFont::Bold, VeskColor::ink), m_saveCrashLog));
    if (!log && shown.crashLogUnreadable) {
        const QString why = tr("충돌 로그를 불러오지 못했습니다. 이 항목을 다시 고르면 다시 읽습니다.");
        auto *failure = new VeskLabel(why, 12, QFont::Normal, VeskColor::inkTertiary);
        failure->setWrap(true);
        failure->setAlignment(Qt::AlignCenter);
        failure->setMinimumHeight(200);
        column->addWidget(failure);
        m_texts << why;
        return section;
    }
    if (!log) {
        column->addWidget(tfFeedbackWaiting(200));
        return section;
    }
    auto *scroll = new QScrollArea;
    scroll->setFixedHeight(520);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto *box = new TFFeedbackBox(VeskColor::sunken, std::nullopt, 10);
    auto *boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(12, 12, 12, 12);
    const QString text = log->isEmpty() ? tr("(로그가 비어 있습니다)") : *log;
    auto *logText = new VeskSelectableText(text, 11.5, QFont::Normal, VeskColor::ink);
    logText->setFontSpec(11.5, QFont::Normal, true);
    logText->setWordWrap(false);
    logText->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    logText->setObjectName(QStringLiteral("crashLog"));
    boxColumn->addWidget(logText, 0, Qt::AlignLeft | Qt::AlignTop);
    boxColumn->addStretch(1);
    scroll->setWidget(box);
    column->addWidget(scroll);
    m_texts << text;
    return section;
}

QWidget *TFFeedbackDetail::buildScreenshotSection(const TFFeedback &item) {
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (item.screenshots.isEmpty()) {
        auto *box = new TFFeedbackBox(VeskColor::sunken, std::nullopt, 12);
        box->setMinimumHeight(240);
        auto *boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(12, 12, 12, 12);
        auto *none = new VeskLabel(tr("스크린샷이 없습니다."), 12.5, QFont::Normal, VeskColor::inkTertiary);
        none->setWrap(true);
        none->setAlignment(Qt::AlignCenter);
        boxColumn->addWidget(none);
        column->addWidget(box);
        m_texts << none->text();
        return section;
    }
    for (int index = 0; index < item.screenshots.size(); ++index) {
        const TFFeedback::Image image = item.screenshots.at(index);
        auto *shot = new QVBoxLayout;
        shot->setSpacing(8);
        auto *picture = new TFFeedbackPicture;
        m_pictures << picture;
        shot->addWidget(picture);
        auto *save = new VeskOutlineButton(tr("스크린샷 저장…"), false, 28);
        connect(save, &QAbstractButton::clicked, this, [this, image, index, item] { saveScreenshot(image, index, item); });
        m_saveScreenshots << save;
        shot->addWidget(save, 0, Qt::AlignRight);
        column->addLayout(shot);
        const auto cached = m_images.constFind(image.url.toString());
        if (cached != m_images.constEnd()) picture->showImage(*cached);
        else loadPicture(picture, image);
    }
    return section;
}

QCoro::Task<void> TFFeedbackDetail::loadPicture(QPointer<TFFeedbackPicture> picture, TFFeedback::Image image) {
    const ResultGuard guard(this);
    // Decoded off the GUI thread with the download.
    const std::optional<TFScreenshot> shot = co_await m_controller.feedbackDesk().screenshotForDisplay(image);
    // The picture goes with the item shown: another item's pictures are other widgets.
    if (!guard.stillCurrent() || !picture) co_return;
    if (!shot || shot->picture.isNull()) {
        picture->showFailure();
        co_return;
    }
    m_images.insert(image.url.toString(), shot->picture);
    picture->showImage(shot->picture);
}

QCoro::Task<void> TFFeedbackDetail::saveScreenshot(TFFeedback::Image image, int index, TFFeedback item) {
    const ResultGuard guard(this);
    // Only a picture that arrived whole is offered: an expired link's error page never becomes a
    // .png file. The controller says so in its toast.
    const std::optional<QByteArray> png = co_await m_controller.feedbackDesk().screenshotForSaving(image);
    if (!guard.stillCurrent() || !png) co_return;
    saveDataWithPanel(*png, screenshotFileName(item, index), tr("PNG 이미지 (*.png)"));
}

void TFFeedbackDetail::saveCrashLog(const TFFeedback &item) {
    const QString log = m_controller.feedbackDesk().crashLogs().value(item.id);
    saveDataWithPanel(log.toUtf8(), crashLogFileName(item), tr("충돌 로그 (*.crash)"));
}

bool TFFeedbackDetail::saveDataWithPanel(const QByteArray &data, const QString &suggestedName, const QString &filter) {
    const QString path = m_chooseSaveLocation ? m_chooseSaveLocation(window(), suggestedName, filter) : QString();
    if (path.isEmpty()) return false;
    QString error;
    if (AtomicFile::write(path, data, &error)) return true;
    // A save that did not happen must not look like one that did.
    m_controller.setErrorText(tr("파일을 저장하지 못했습니다: %1").arg(error.isEmpty() ? QDir::toNativeSeparators(path) : error));
    return false;
}

void TFFeedbackDetail::confirmDeletion() {
    const std::optional<TFFeedback> item = m_controller.feedbackDesk().selectedFeedback();
    if (!item || !m_controller.busyAction().isEmpty()) return;
    QPointer<TestFlightController> controller(&m_controller);
    const QList<VeskDialogAction> actions{
        {tr("피드백 삭제"), VeskDialogAction::Role::destructive, [controller, item = *item] {
             if (controller) controller->feedbackDesk().deleteFeedback(item);
         }}};
    m_confirmation = VeskDialog::present(this, tr("이 피드백을 지울까요?"), tr("App Store Connect 에서도 사라집니다."), std::nullopt, actions);
}
