#include "app/views/SettingsWindow.h"

#include "app/AppUpdater.h"
#include "app/views/ShellStyle.h"
#include "base/DateText.h"
#include "inspection/InspectionSettings.h"
#include "platform/PlatformWords.h"
#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "news/NewsStore.h"
#include "platform/AppNotifications.h"
#include "platform/Defaults.h"
#include "platform/SoftwareUpdater.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSymbol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The form inside its scroll area. A scroll area never makes its widget shorter than the
// widget's minimum, and a wrapping form's minimum is its height at its narrowest: the form
// answers its height at its present width instead, so it scrolls only when it must.
class FormPage : public QWidget {
public:
    using QWidget::QWidget;
    QSize minimumSizeHint() const override {
        QSize minimum = QWidget::minimumSizeHint();
        if (hasHeightForWidth() && width() > 0)
            minimum.setHeight(heightForWidth(width()));
        return minimum;
    }
};

// A shortcut kept on one line when its caption wraps ("Ctrl++" must not break after "Ctrl+").
QString unbroken(const QString &text) {
    QString joined;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0)
            joined += QChar(0x2060); // word joiner
        joined += text[i];
    }
    return joined;
}

// A settings row's label: a title at 12.5 points over a caption at 11.5 in the secondary ink.
QWidget *rowLabel(const QString &title, const QString &caption, QWidget *parent, QLabel **titleOut = nullptr) {
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    QLabel *t = ShellStyle::label(title, 12.5, QFont::Medium, VeskColor::ink, box);
    t->setWordWrap(true);
    layout->addWidget(t);
    if (!caption.isEmpty()) {
        QLabel *c = ShellStyle::label(caption, 11.5, QFont::Normal, VeskColor::inkSecondary, box);
        c->setWordWrap(true);
        // Heard without the joiners that keep a shortcut on one line: a reader spelled them out.
        if (caption.contains(QChar(0x2060)))
            c->setAccessibleName(QString(caption).remove(QChar(0x2060)));
        layout->addWidget(c);
    }
    if (titleOut)
        *titleOut = t;
    return box;
}

QGroupBox *section(const QString &title, QWidget *parent) {
    auto *group = new QGroupBox(title, parent);
    ShellStyle::follow(group, [group] { group->setFont(ShellStyle::font(13, QFont::DemiBold)); });
    return group;
}
} // namespace

SettingsWindow::SettingsWindow(Defaults &defaults, AppUpdater &updater, QWidget *parent)
    : QWidget(parent, Qt::Window), m_defaults(defaults), m_updater(updater) {
    setObjectName(QStringLiteral("settings"));
    setWindowTitle(tr("설정"));
    // Closed from the keyboard as the main window is ("창 닫기"), and as a sheet is, with Escape.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    // A window of its own for a screen reader, named by its title.
    VeskAccessible::setRole(this, QAccessible::Window);
    auto *outer = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    // Named as its tabs are: entering the row, a screen reader says what it switches between.
    m_tabs->tabBar()->setAccessibleName(tr("설정 항목"));
    outer->addWidget(m_tabs);
    // The form scrolls only when a large text size makes it taller than the screen.
    m_scroll = new QScrollArea(m_tabs);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // It takes no keys of its own: Tab scrolls the control it reaches into view, and the keys
    // start on the first control, not on a filler a screen reader has no name for.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto *general = new FormPage(m_scroll);
    general->setMinimumWidth(520);
    m_scroll->setWidget(general);
    m_tabs->addTab(m_scroll, tr("일반"));
    // The tab's title keeps the application font unless told: it follows the text size as the
    // sections under it do.
    ShellStyle::follow(m_tabs->tabBar(), [bar = m_tabs->tabBar()] { bar->setFont(ShellStyle::font(12)); });
    auto *form = new QVBoxLayout(general);
    form->setSpacing(12);
    // After a change the disk refused, and while the settings file cannot be read: the controls
    // show again what is stored, the notice says why it is not saved.
    m_unsaved = new VeskNotice(QString(), VeskTone::bad, general);
    m_unsaved->hide();
    form->addWidget(m_unsaved);

    // 화면
    QGroupBox *screen = section(tr("화면"), general);
    auto *screenRow = new QHBoxLayout(screen);
    // The shortcuts as this desktop's View menu writes them (⌘+ on the Mac, Ctrl++ on Linux).
    screenRow->addWidget(rowLabel(tr("텍스트 크기"),
                                  tr("앱 화면의 글자 크기입니다. 보기 메뉴의 단축키(%1 · %2 · %3)로도 바꿀 수 있습니다.")
                                      .arg(unbroken(PlatformWords::shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus))),
                                           unbroken(PlatformWords::shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus))),
                                           unbroken(PlatformWords::shortcut(QKeySequence(Qt::CTRL | Qt::Key_0)))),
                                  screen),
                         1);
    m_textSize = new QComboBox(screen);
    // Each control is named by its own row, not by the group it stands in.
    m_textSize->setAccessibleName(tr("텍스트 크기"));
    for (double step : VeskTextScale::steps) {
        QString text = VeskTextScale::percentText(step);
        if (step == 1.0)
            text += tr(" (기본)");
        m_textSize->addItem(text, step);
    }
    screenRow->addWidget(m_textSize);
    connect(m_textSize, &QComboBox::activated, this, [this](int index) {
        m_defaults.setNumber(VeskSettings::textScaleKey, m_textSize->itemData(index).toDouble(), Defaults::Write::Behind);
    });
    form->addWidget(screen);

    // 산출물 검사
    QGroupBox *inspection = section(tr("산출물 검사"), general);
    auto *inspectionRow = new QHBoxLayout(inspection);
    inspectionRow->addWidget(
        rowLabel(QString(),
                 tr("Android 산출물 검사에서 이보다 낮으면 경고합니다. %1 부터 새 앱 · 업데이트는 36 (Wear OS · TV · "
                    "Automotive · XR 은 더 낮음). 해마다 8월 말에 올라갑니다.")
                     .arg(DateText::dayInText(QDate(2026, 8, 31))),
                 inspection, &m_playTitle),
        1);
    m_playMinimum = new QSpinBox(inspection);
    m_playMinimum->setRange(InspectionSettings::playMinTargetSdkLowestChoice, InspectionSettings::playMinTargetSdkHighestChoice);
    m_playMinimum->setSingleStep(1);
    inspectionRow->addWidget(m_playMinimum);
    connect(m_playMinimum, &QSpinBox::valueChanged, this, [this](int value) {
        const IntSetting &minimum = InspectionSettings::playMinTargetSdk;
        if (minimum.read(m_defaults) != value || !minimum.isStored(m_defaults))
            minimum.write(m_defaults, value, Defaults::Write::Behind);
    });
    form->addWidget(inspection);

    // 문의 · 제안
    QGroupBox *feedback = section(tr("문의 · 제안"), general);
    auto *feedbackRow = new QHBoxLayout(feedback);
    feedbackRow->setSpacing(12);
    feedbackRow->addWidget(rowLabel(tr("이슈 · 기능 요청을 정형화된 형식으로 보냅니다."), QString(), feedback), 1);
    m_feedback = new VeskOutlineButton(tr("메일 작성…"), false, 28, feedback);
    connect(m_feedback, &QAbstractButton::clicked, this,
            [] { AppNotifications::instance().post(QStringLiteral("Dovenrik.showFeedbackMail")); });
    feedbackRow->addWidget(m_feedback);
    form->addWidget(feedback);

    // 앱 업데이트
    QGroupBox *update = section(tr("앱 업데이트"), general);
    auto *updateLayout = new QVBoxLayout(update);
    auto *autoRow = new QHBoxLayout;
    autoRow->addWidget(rowLabel(tr("자동으로 업데이트 확인"), tr("새 버전이 나오면 앱이 스스로 확인합니다."), update), 1);
    m_autoUpdate = new QCheckBox(update);
    m_autoUpdate->setAccessibleName(tr("자동으로 업데이트 확인"));
    autoRow->addWidget(m_autoUpdate);
    updateLayout->addLayout(autoRow);
    connect(m_autoUpdate, &QCheckBox::toggled, this, [this](bool on) { m_updater.setAutomaticallyChecksForUpdates(on); });
    m_notice = new VeskNotice(
        tr("업데이트 주소를 아직 정하지 않았습니다. appcast 주소와 EdDSA 공개 키를 채우면 켜집니다."), VeskTone::warn, update);
    updateLayout->addWidget(m_notice);
    auto *versionRow = new QHBoxLayout;
    versionRow->setSpacing(12);
    auto *versionBox = new QWidget(update);
    auto *versionLayout = new QVBoxLayout(versionBox);
    versionLayout->setContentsMargins(0, 0, 0, 0);
    versionLayout->setSpacing(4);
    versionLayout->addWidget(ShellStyle::label(tr("현재 버전"), 12.5, QFont::Medium, VeskColor::ink, versionBox));
    m_version = ShellStyle::label(QString(), 11.5, QFont::Normal, VeskColor::inkSecondary, versionBox);
    versionLayout->addWidget(m_version);
    versionRow->addWidget(versionBox, 1);
    m_checkButton = new VeskOutlineButton(tr("업데이트 확인…"), false, 28, update);
    connect(m_checkButton, &QAbstractButton::clicked, &m_updater, &AppUpdater::checkForUpdates);
    versionRow->addWidget(m_checkButton);
    updateLayout->addLayout(versionRow);
    form->addWidget(update);

    // 소식
    QGroupBox *news = section(tr("소식"), general);
    auto *newsRow = new QHBoxLayout(news);
    newsRow->addWidget(rowLabel(tr("소식 자동으로 받기"),
                                tr("앱을 열 때 사이트에서 소식 목록을 받아 옵니다. 끄면 「소식」 탭에서 새로고침할 때만 받습니다."),
                                news),
                       1);
    m_news = new QCheckBox(news);
    m_news->setAccessibleName(tr("소식 자동으로 받기"));
    newsRow->addWidget(m_news);
    connect(m_news, &QCheckBox::toggled, this,
            [this](bool on) { NewsSettings::autoFetch.write(m_defaults, on, Defaults::Write::Behind); });
    form->addWidget(news);
    form->addStretch();

    connect(&m_defaults, &Defaults::changed, this, &SettingsWindow::refresh);
    connect(&m_defaults, &Defaults::unsavedChanged, this, &SettingsWindow::showUnsaved);
    connect(&m_updater, &AppUpdater::canCheckForUpdatesChanged, this, &SettingsWindow::refresh);
    connect(&m_updater, &AppUpdater::automaticallyChecksForUpdatesChanged, this, &SettingsWindow::refresh);
    ShellStyle::follow(this, [this] {
        m_tabs->setTabIcon(0, VeskSymbol::icon(QStringLiteral("gearshape"), VeskPalette::ink(),
                                               int(std::round(VeskSymbol::sideFor(14)))));
        m_tabs->setIconSize(QSize(int(std::round(VeskSymbol::sideFor(14))), int(std::round(VeskSymbol::sideFor(14)))));
        fitToContent();
    });
    refresh();
    resize(560, height());
    // A settings file the program could not read is never written: said before anything changes.
    showUnsaved();
    fitToContent();
}

QWidget *SettingsWindow::unsavedNotice() const { return m_unsaved; }

void SettingsWindow::showUnsaved() {
    const QString keys[] = {VeskSettings::textScaleKey, InspectionSettings::playMinTargetSdk.name(),
                            NewsSettings::autoFetch.name(), SoftwareUpdater::automaticChecksSetting()};
    // The controls keep what was chosen: the settings hold it and write it again with the next
    // change, at the latest when the program quits.
    const bool saved = !m_defaults.isUnreadable() &&
                       std::none_of(std::begin(keys), std::end(keys), [this](const QString &key) { return m_defaults.isUnsaved(key); });
    if (!saved) {
        m_unsaved->setText(m_defaults.isUnreadable()
                               //: %1 is the settings file's path, %2 the system's reason.
                               ? tr("설정 파일(%1)을 읽을 수 없어 설정을 저장할 수 없습니다: %2")
                                     .arg(m_defaults.filePath(), m_defaults.unreadableReason())
                               : tr("설정을 디스크에 저장하지 못했습니다: %1").arg(m_defaults.writeError()));
    }
    if (saved == m_unsaved->isHidden()) return;
    m_unsaved->setVisible(!saved);
    fitToContent();
}

void SettingsWindow::fitToContent() {
    // As tall as the form needs at the window's width: fixed vertically, free horizontally, so a
    // larger text size or a shown notice never cuts a row and never leaves a gap. On a screen
    // too short for that, the window stops at the screen and the form scrolls.
    // Laid out as it stands, never invalidated here: an invalidated layout asks for the next
    // layout request, and this runs on every one, so the window refitted for good, shown or
    // closed. Whatever changed a row invalidated its layout already.
    QLayout *outer = layout();
    outer->activate();
    QWidget *form = m_scroll->widget();
    // What the window adds around the form: its margins, the tab bar and the tab frame; read
    // from the laid-out window once it has been shown, estimated from size hints before.
    int chromeWidth = 0;
    int chromeHeight = 0;
    if (testAttribute(Qt::WA_WState_Created) && isVisible() && m_scroll->viewport()->width() > 0) {
        const QScrollBar *bar = m_scroll->verticalScrollBar();
        chromeWidth = this->width() - m_scroll->viewport()->width() - (bar->isVisible() ? bar->width() : 0);
        chromeHeight = height() - m_scroll->viewport()->height();
    } else {
        const QMargins margins = outer->contentsMargins();
        chromeWidth = margins.left() + margins.right() + m_tabs->sizeHint().width() - m_scroll->sizeHint().width();
        chromeHeight = margins.top() + margins.bottom() + m_tabs->sizeHint().height() - m_scroll->sizeHint().height();
    }
    setMinimumWidth(form->minimumSizeHint().width() + chromeWidth);
    const int width = std::max(this->width(), minimumWidth());
    const int formWidth = width - chromeWidth;
    const int formHeight = form->hasHeightForWidth() ? form->heightForWidth(formWidth) : form->sizeHint().height();
    const int room = screen() ? screen()->availableGeometry().height() - 48 : QWIDGETSIZE_MAX; // the title bar's room
    // A scroll bar only when the window stops at the screen; else it would take width, the
    // text would wrap taller and the bar would keep itself shown.
    const bool fits = formHeight + chromeHeight <= room;
    m_scroll->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setFixedHeight(std::min(formHeight + chromeHeight, room));
    if (!isVisible())
        return;
    // On screen the frame's real size is known: make up what the estimate left short.
    for (int pass = 0; pass < 3 && height() < room; ++pass) {
        outer->activate();
        const QWidget *viewport = m_scroll->viewport();
        const QScrollBar *bar = m_scroll->verticalScrollBar();
        const int shownWidth = viewport->width() + (bar->isVisible() ? bar->width() : 0);
        const int missing = form->heightForWidth(shownWidth) - viewport->height();
        if (missing <= 0)
            break;
        setFixedHeight(std::min(height() + missing, room));
    }
}

bool SettingsWindow::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    // A row that grew (a larger text size, a wrapped caption) asks for a new layout: refit then.
    if (event->type() == QEvent::LayoutRequest && !m_fitting) {
        m_fitting = true;
        fitToContent();
        m_fitting = false;
    }
    return handled;
}

void SettingsWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Laid out on screen for the first time: refit from the real sizes of the tab's frame.
    fitToContent();
}

void SettingsWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        fitToContent();
}

void SettingsWindow::refresh() {
    const QSignalBlocker b1(m_textSize), b2(m_playMinimum), b3(m_news), b4(m_autoUpdate);
    // A stored scale between steps shows as the nearest step; nothing is written until chosen.
    const double snapped = VeskTextScale::snapped(m_defaults.number(VeskSettings::textScaleKey, 1.0));
    m_textSize->setCurrentIndex(m_textSize->findData(snapped));
    const int minimum = int(InspectionSettings::playMinTargetSdk.read(m_defaults));
    m_playMinimum->setValue(minimum);
    m_playTitle->setText(tr("Google Play 최소 targetSdk: %1").arg(m_playMinimum->value()));
    m_playMinimum->setAccessibleName(m_playTitle->text());
    m_news->setChecked(NewsSettings::autoFetch.read(m_defaults));
    m_autoUpdate->setEnabled(m_updater.isConfigured());
    m_autoUpdate->setChecked(m_updater.automaticallyChecksForUpdates());
    // The notice speaks to whoever publishes the program; its user cannot act on it, so a build
    // made without an update feed shows nothing.
    if (m_notice->isHidden() == m_updater.isPartlyConfigured()) {
        m_notice->setVisible(m_updater.isPartlyConfigured());
        fitToContent();
    }
    m_version->setText(m_updater.versionDescription().isEmpty() ? QStringLiteral("—") : m_updater.versionDescription());
    m_checkButton->setEnabled(m_updater.canCheckForUpdates());
}
