#include "ui/ProjectGitBar.h"

#include "git/ProjectGitState.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "platform/PlatformWords.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

#include <cmath>

namespace {

// The refresh button: a symbol that is a plain button.
class SymbolButton : public QAbstractButton {
public:
    SymbolButton(QString name, QWidget *parent) : QAbstractButton(parent), m_name(std::move(name)) {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        VeskStyle::follow(this);
    }
    QSize sizeHint() const override {
        const int side = int(std::ceil(11 * VeskTextScale::factor() * 1.3)) + 4;
        return {side, side};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setOpacity(isEnabled() ? 1.0 : 0.4);
        const double side = 11 * VeskTextScale::factor() * 1.1;
        VeskSymbol::paint(painter, m_name, QRectF((width() - side) / 2, (height() - side) / 2, side, side),
                          VeskPalette::inkSecondary(), QFont::DemiBold);
    }

private:
    QString m_name;
};

QString abbreviatedHome(const QString &folder) {
    const QString home = QDir::homePath();
    if (!home.isEmpty() && home != QLatin1String("/") &&
        (folder == home || folder.startsWith(home + QLatin1Char('/'))))
        return QLatin1Char('~') + folder.mid(home.size());
    return folder;
}

} // namespace

// ---- ProjectPathButton

ProjectPathButton::ProjectPathButton(const QString &path, const QString &placeholder, QWidget *parent)
    : QWidget(parent), m_path(path), m_placeholder(placeholder) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_area = new VeskClickField([this] { emit activated(); }, this);
    // The button beside it does the same and takes the keyboard: one stop of Tab, not two.
    m_area->setFocusPolicy(Qt::NoFocus);
    // The field's cap holds as much of a path at any text size as it does at the default one.
    VeskStyle::followTextSize(m_area, [area = m_area] { area->setMaximumWidth(VeskTextScale::scaledHeight(420)); });
    m_area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    VeskStyle::fitHeight(m_area, 28);
    auto *inner = new QHBoxLayout(m_area);
    inner->setContentsMargins(10, 0, 10, 0);
    inner->setSpacing(6);
    auto *folderSymbol =
        new VeskSymbolView(QStringLiteral("folder"), 11.5, QFont::Normal, VeskColor::inkSecondary, true, 1.1, m_area);
    folderSymbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    inner->addWidget(folderSymbol);
    m_name = new VeskLabel(QString(), 12.5, QFont::DemiBold, VeskColor::ink, m_area);
    m_name->setElide(Qt::ElideRight);
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);
    inner->addWidget(m_name, 0);
    m_folder = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkTertiary, m_area);
    m_folder->setElide(Qt::ElideMiddle);
    m_folder->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The folder shrinks first; the name keeps its width.
    m_folder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    inner->addWidget(m_folder, 1);
    row->addWidget(m_area, 1);
    auto *browse = new VeskOutlineButton(QCoreApplication::translate("ProjectPathButton", "찾아보기…"), false, 28, this);
    connect(browse, &QAbstractButton::clicked, this, &ProjectPathButton::activated);
    row->addWidget(browse);
    refresh();
}

void ProjectPathButton::setPath(const QString &path) {
    m_path = path;
    refresh();
}

QString ProjectPathButton::shownName() const {
    return m_path.isEmpty() ? m_placeholder : QFileInfo(m_path).fileName();
}

QString ProjectPathButton::shownFolder() const {
    if (m_path.isEmpty())
        return {};
    return abbreviatedHome(QFileInfo(m_path).path());
}

void ProjectPathButton::refresh() {
    if (m_path.isEmpty()) {
        m_name->setText(m_placeholder);
        m_name->setFontSpec(12.5, QFont::Normal);
        m_name->setColor(VeskColor::inkTertiary);
        m_folder->hide();
    } else {
        m_name->setText(shownName());
        m_name->setFontSpec(12.5, QFont::DemiBold);
        m_name->setColor(VeskColor::ink);
        m_folder->setText(shownFolder());
        m_folder->show();
    }
    m_area->setToolTip((m_path.isEmpty() ? m_placeholder : m_path).toHtmlEscaped());
    m_area->setAccessibleName(m_path.isEmpty() ? m_placeholder : m_path);
}

// ---- ProjectGitBar

ProjectGitBar::ProjectGitBar(GitStatusProviding *model, QWidget *parent) : QWidget(parent), m_model(model) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 6, 14, 6);
    row->setSpacing(10);
    row->addWidget(new VeskLabel(tr("프로젝트"), 12, QFont::DemiBold, VeskColor::ink, this));
    m_path = new ProjectPathButton(QString(), tr("프로젝트를 선택하세요"), this);
    connect(m_path, &ProjectPathButton::activated, this, &ProjectGitBar::chooseProject);
    row->addWidget(m_path, 1);
    m_highlight = new FocusHighlight(m_path->pathArea());
    auto *divider = new QWidget(this);
    divider->setFixedSize(1, 18);
    divider->setAutoFillBackground(false);
    VeskStyle::follow(divider, [divider] {
        QPalette palette = divider->palette();
        palette.setColor(QPalette::Window, VeskPalette::hairlineStrong());
        divider->setPalette(palette);
        divider->setAutoFillBackground(true);
    });
    row->addWidget(divider);
    row->addWidget(new VeskLabel(QStringLiteral("Git"), 12, QFont::DemiBold, VeskColor::ink, this));

    auto *statusHost = new QWidget(this);
    m_status = new QStackedLayout(statusHost);
    auto makeNote = [statusHost](const QString &text) {
        return new VeskLabel(text, 12, QFont::Normal, VeskColor::inkTertiary, statusHost);
    };
    m_status->addWidget(makeNote(tr("프로젝트를 선택하면 브랜치를 표시합니다.")));
    auto *loadingRow = new QWidget(statusHost);
    auto *loadingLayout = new QHBoxLayout(loadingRow);
    loadingLayout->setContentsMargins(0, 0, 0, 0);
    loadingLayout->setSpacing(6);
    loadingLayout->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini));
    loadingLayout->addWidget(makeNote(tr("Git 정보를 읽는 중…")));
    loadingLayout->addStretch(1);
    m_status->addWidget(loadingRow);

    m_branchRow = new QWidget(statusHost);
    auto *branch = new QHBoxLayout(m_branchRow);
    branch->setContentsMargins(0, 0, 0, 0);
    branch->setSpacing(8);
    m_menu = new QComboBox(m_branchRow);
    m_menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_menu->setAccessibleName(tr("브랜치"));
    m_chrome = new PickerChrome(m_menu, std::nullopt, std::nullopt, m_branchRow);
    branch->addWidget(m_chrome);
    m_detached = new VeskLabel(QStringLiteral("detached"), 11, QFont::DemiBold, VeskColor::warn, m_branchRow);
    branch->addWidget(m_detached);
    m_head = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, m_branchRow);
    m_head->setFontSpec(11, QFont::Normal, true);
    m_head->setToolTip(QStringLiteral("HEAD"));
    branch->addWidget(m_head);
    m_dirty = new VeskLabel(tr("변경됨"), 11, QFont::DemiBold, VeskColor::warn, m_branchRow);
    m_dirty->setToolTip(tr("커밋되지 않은 변경이 있으면 브랜치 전환이 실패할 수 있습니다"));
    branch->addWidget(m_dirty);
    m_spinner = new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini, m_branchRow);
    branch->addWidget(m_spinner);
    auto *refreshButton = new SymbolButton(QStringLiteral("arrow.clockwise"), m_branchRow);
    refreshButton->setToolTip(tr("Git 정보 새로고침"));
    connect(refreshButton, &QAbstractButton::clicked, this, [this] {
        if (!m_model)
            return;
        // A task the bar does not wait for: the model publishes what it reads.
        m_model->refreshGit();
    });
    m_refresh = refreshButton;
    branch->addWidget(refreshButton);
    branch->addStretch(1);
    m_status->addWidget(m_branchRow);
    m_status->addWidget(makeNote(tr("Git 저장소가 아닙니다.")));
    row->addWidget(statusHost, 1);

    connect(m_menu, &QComboBox::activated, this, [this](int index) {
        if (m_updatingMenu || !m_model || index < 0)
            return;
        const QString name = m_menu->itemText(index);
        m_model->switchBranch(name);
        // The menu shows the model's branch until the model publishes the switch.
        refresh();
    });
    if (model)
        connect(model, &GitStatusProviding::gitChanged, this, &ProjectGitBar::refresh);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(28);
    VeskStyle::follow(this);
    refresh();
}

void ProjectGitBar::setBuildInProgress(bool running) {
    m_buildInProgress = running;
    refresh();
}

void ProjectGitBar::setProjectPath(const QString &path) {
    m_path->setPath(path);
}

void ProjectGitBar::setHighlightsPath(bool highlight) {
    m_highlight->setActive(highlight);
}

QString ProjectGitBar::branchRowHelp() const {
    return m_buildInProgress ? tr("이 프로젝트 빌드 중에는 브랜치를 바꿀 수 없습니다")
                             : tr("브랜치를 바꾸면 프로젝트 설정을 다시 읽습니다");
}

QStringList ProjectGitBar::visibleMarks() const {
    QStringList marks;
    if (m_area != StatusArea::branchRow)
        return marks;
    for (VeskLabel *label : {m_detached, m_head, m_dirty}) {
        if (!label->isHidden())
            marks.append(label->text());
    }
    return marks;
}

void ProjectGitBar::refresh() {
    const ProjectGitState git = m_model ? m_model->git() : ProjectGitState();
    const bool hasProject = m_model && m_model->hasProject();
    if (!hasProject)
        m_area = StatusArea::noProject;
    else if (git.isRepository)
        m_area = StatusArea::branchRow;
    else if (git.isLoading)
        m_area = StatusArea::loading;
    else
        m_area = StatusArea::notRepository;
    m_status->setCurrentIndex(int(m_area));

    m_updatingMenu = true;
    m_menu->clear();
    m_menu->addItems(git.branches);
    m_menu->setCurrentIndex(git.branches.indexOf(git.branch));
    if (m_menu->currentIndex() < 0 && !git.branch.isEmpty()) {
        m_menu->setPlaceholderText(git.branch);
        m_menu->setCurrentIndex(-1);
    }
    m_updatingMenu = false;
    const bool busy = git.isSwitching || git.isLoading;
    m_menu->setEnabled(!busy && !git.branches.isEmpty() && !m_buildInProgress);
    m_detached->setHidden(!git.isDetached);
    m_head->setText(git.head);
    m_head->setHidden(git.head.isEmpty());
    m_dirty->setHidden(!git.isDirty);
    m_spinner->setHidden(!busy);
    m_refresh->setEnabled(!busy);
    m_branchRow->setToolTip(branchRowHelp());
    m_chrome->setToolTip(branchRowHelp());
}

void ProjectGitBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8),
                             VeskPalette::surface(), VeskPalette::hairlineStrong());
}

// ---- ProjectGuideCard

ProjectGuideCard::ProjectGuideCard(AppPlatform platform, QWidget *parent) : QWidget(parent) {
    const bool ios = platform == AppPlatform::ios;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(18, 18, 18, 18);
    row->setSpacing(18);

    const QString symbol = ios ? QStringLiteral("folder.badge.plus") : QStringLiteral("folder.badge.gearshape");
    class Icon : public QWidget {
    public:
        Icon(QString name, QWidget *parent) : QWidget(parent), m_name(std::move(name)) { setFixedSize(44, 44); }

    protected:
        void paintEvent(QPaintEvent *) override {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(VeskPalette::accentSoft());
            painter.drawEllipse(QRectF(rect()));
            const double side = std::min(30 * VeskTextScale::factor(), 40.0) * 0.8;
            VeskSymbol::paint(painter, m_name, QRectF((44 - side) / 2, (44 - side) / 2, side, side),
                              VeskPalette::accent(), QFont::Medium);
        }

    private:
        QString m_name;
    };
    auto *iconView = new Icon(symbol, this);
    VeskStyle::follow(iconView);
    row->addWidget(iconView, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout();
    column->setSpacing(10);
    auto *heading = new QVBoxLayout();
    heading->setSpacing(3);
    heading->addWidget(new VeskLabel(tr("먼저 프로젝트를 선택하세요"), 15, QFont::DemiBold, VeskColor::ink, this));
    auto *description = new VeskLabel(
        ios ? tr("아직 Xcode 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 IPA 를 만들 수 있습니다.")
            : tr("아직 Android 프로젝트가 지정되지 않았습니다. 아래 순서대로 진행하면 APK 를 만들 수 있습니다."),
        12.5, QFont::Normal, VeskColor::inkSecondary, this);
    description->setWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    heading->addWidget(description);
    column->addLayout(heading);

    const QStringList steps =
        ios ? QStringList{tr("Xcode 프로젝트(.xcodeproj / .xcworkspace)를 선택합니다. 스킴·버전·서명 정보가 자동으로 채워집니다."),
                          tr("Configuration 과 Export 프로파일을 확인합니다."),
                          tr("업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「IPA 생성」을 누릅니다.")}
            : QStringList{tr("Android 프로젝트 폴더(settings.gradle / gradlew 가 있는 곳)를 선택합니다. 모듈·Flavor·버전이 자동으로 채워집니다."),
                          tr("Build Type 과 JDK 를 확인합니다. JDK 는 프로젝트 설정에 맞춰 자동 선택됩니다."),
                          tr("업데이트 변경 사항을 한 줄 이상 적고 저장 폴더를 고른 뒤 「APK 생성」을 누릅니다.")};
    auto *stepList = new QVBoxLayout();
    stepList->setSpacing(6);
    for (int i = 0; i < steps.size(); ++i) {
        const bool first = i == 0;
        auto *stepRow = new QHBoxLayout();
        stepRow->setSpacing(8);
        stepRow->addWidget(new VeskNumberBadge(QString::number(i + 1),
                                               {11, QFont::Bold, true, first ? VeskColor::accent : VeskColor::inkTertiary,
                                                VeskColor::onAccent},
                                               18, this),
                           0, Qt::AlignTop);
        auto *text = new VeskLabel(steps[i], 12.5, QFont::Normal, first ? VeskColor::ink : VeskColor::inkSecondary, this);
        text->setWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        stepRow->addWidget(text, 1);
        stepList->addLayout(stepRow);
    }
    column->addLayout(stepList);
    row->addLayout(column, 1);
    row->addSpacing(12);

    auto *choose = new VeskFilledButton(ios ? tr("Xcode 프로젝트 선택…") : tr("프로젝트 폴더 선택…"), 36, this);
    choose->setSymbol(QStringLiteral("folder"));
    choose->setToolTip(PlatformWords::shortcut(QKeySequence(Qt::CTRL | Qt::Key_O)));
    connect(choose, &QAbstractButton::clicked, this, &ProjectGuideCard::chooseProject);
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &ProjectGuideCard::chooseProject);
    row->addWidget(choose, 0, Qt::AlignTop);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskStyle::follow(this);
}

void ProjectGuideCard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 10),
                             VeskPalette::surface(), VeskPalette::resolve(VeskColor::accent, 0.55), 1.5);
}
