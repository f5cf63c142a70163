#include "playlisting/views/PlayStoreReleaseView.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "credentials/views/PlayServiceAccountKeyGuide.h"
#include "jobspec/PlayPublishConfig.h"
#include "kit/KitText.h"
#include "kit/ToastNote.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "play/PlayStoreOperations.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleasePublishing.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/views/PlayPackageNameField.h"
#include "playlisting/views/PlayStoreHomeSection.h"
#include "playlisting/views/PlayStoreImagesSource.h"
#include "playlisting/views/PlayStoreProgressBar.h"
#include "playlisting/views/PlayStoreReleasePrompts.h"
#include "playlisting/views/PlayStoreTextSection.h"
#include "playlisting/views/PlayStoreTracksSection.h"
#include "playlisting/views/PlayStoreWorkSections.h"
#include "playlisting/views/ServiceAccountPicker.h"
#include "storeediting/views/StoreMenuLabel.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreImagesPage.h"
#include "ui/KeysAcrossRebuild.h"
#include "ui/MenuTypeAhead.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskSymbolButton.h"
#include "ui/VeskToast.h"
#include <QDialog>
#include <QMenu>

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Section = PlayStoreReleaseNavigation::Section;

// The width of a prompt's column: 440 at the normal text size, wider with larger text, so a
// button's one line still fits.
int promptWidth() { return VeskTextScale::grownLength(440); }

// The prompt's parts in a column promptWidth() wide, centred in the page. Labels take the column's
// width (so their wrapped lines get the height they need) and centre their text; the rest keep
// their size.
QWidget *centredColumn(QWidget *parent, const QList<QWidget *> &widgets, int spacing) {
    auto *outer = new QWidget(parent);
    auto *rows = new QVBoxLayout(outer);
    rows->addStretch(1);
    auto *line = new QHBoxLayout();
    line->addStretch(1);
    auto *column = new QWidget(outer);
    VeskStyle::follow(column, [column] { column->setFixedWidth(promptWidth()); });
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets) {
        if (auto *label = qobject_cast<VeskLabel *>(widget)) {
            label->setAlignment(Qt::AlignHCenter);
            layout->addWidget(label);
        } else {
            layout->addWidget(widget, 0, Qt::AlignHCenter);
        }
    }
    line->addWidget(column);
    line->addStretch(1);
    rows->addLayout(line);
    rows->addStretch(1);
    return outer;
}

// The release stages between the app's name and the buttons of the header, or on a line of their
// own under them where one line cannot give the stages the width their titles need (a larger
// text size, a longer language, a narrower window). Decided again whenever the header's width or
// what its row holds changes.
class HeaderStages : public QObject {
public:
    HeaderStages(QWidget *header, QVBoxLayout *lines, QHBoxLayout *row, QWidget *stages)
        : QObject(header), m_header(header), m_lines(lines), m_row(row), m_stages(stages),
          m_index(row->indexOf(stages)) {
        header->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) place();
        return false;
    }

private:
    void place() {
        const bool inRow = m_row->indexOf(m_stages) >= 0;
        // The stages' titles read whole only at their preferred width, and the row gives the others
        // theirs first; so the row holds the stages only where every item has its preferred width.
        // Both widths are the same wherever the stages stand, so the choice does not flip.
        const int stagesWidth = std::clamp(m_stages->sizeHint().width(), m_stages->minimumWidth(), m_stages->maximumWidth());
        const int others = m_row->sizeHint().width() - (inRow ? stagesWidth + m_row->spacing() : 0);
        const QMargins margins = m_lines->contentsMargins();
        const int room = m_header->width() - margins.left() - margins.right();
        const bool fits = room >= others + m_row->spacing() + stagesWidth;
        if (fits == inRow) return;
        if (fits) {
            m_lines->removeWidget(m_stages);
            m_row->insertWidget(m_index, m_stages);
        } else {
            m_row->removeWidget(m_stages);
            m_lines->addWidget(m_stages);
        }
    }

    QWidget *m_header;
    QVBoxLayout *m_lines;
    QHBoxLayout *m_row;
    QWidget *m_stages;
    int m_index;
};

VeskLabel *promptText(const QString &text, QWidget *parent) {
    auto *label = new VeskLabel(text, 12.5, QFont::Normal, VeskColor::inkSecondary, parent);
    label->setWrap(true);
    return label;
}

} // namespace

PlayStoreReleaseView::PlayStoreReleaseView(const PageContext &context)
    : ShellPage(context), m_parts(context.service<PlayStoreReleaseController>().parts()) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_toast = new ToastOverlay(this, 2.5);
    connect(m_toast, &ToastOverlay::noteChanged, this, [this](const std::optional<ToastNote> &note) {
        // The toast's time ran out: the message is done with.
        if (!note && !m_parts.status.toastMessage().isEmpty()) m_parts.status.clearToast();
    });
    m_prompts = new PlayStoreReleasePrompts(m_parts, StorePreviewImages::shared(), this);
    if (context.services)
        if (const KeySetupCheck::Probes *probes = context.services->find<KeySetupCheck::Probes>())
            m_probes = *probes;
    toolbarContent();
    // The frame shows the status line, the app and its key, the unsaved count and the upload.
    connect(&m_parts.status, &PlayStoreReleaseStatus::statusChanged, this, &PlayStoreReleaseView::refresh);
    connect(&m_parts.listing, &PlayStoreReleaseListing::appChanged, this, &PlayStoreReleaseView::refresh);
    connect(&m_parts.drafts, &PlayStoreReleaseDrafts::draftsChanged, this, &PlayStoreReleaseView::refresh);
    connect(&m_parts.publishing, &PlayStoreReleasePublishing::publishingChanged, this, &PlayStoreReleaseView::refresh);
    connect(&m_parts.listing, &PlayStoreReleaseListing::snapshotChanged, this, &PlayStoreReleaseView::refresh);
    connect(&m_parts.navigation, &PlayStoreReleaseNavigation::sectionChanged, this, &PlayStoreReleaseView::refresh);
    connect(this, &ShellPage::activated, this, [this] {
        // Each time the page comes on screen: a fresh read when there is something to read.
        if (m_parts.listing.hasServiceAccount() && !m_parts.listing.trimmedPackageName().isEmpty())
            m_parts.listing.load(false);
    });
    refresh();
}

QString PlayStoreReleaseView::uploadDetail(int done, int total) {
    return tr("이미지 올리는 중 %1 / %2").arg(std::min(done + 1, total)).arg(total);
}

void PlayStoreReleaseView::buildToolbar(QWidget *content) {
    auto *layout = static_cast<QHBoxLayout *>(content->layout());
    m_reload = new QToolButton(content);
    m_reload->setObjectName(QStringLiteral("reloadButton"));
    m_reload->setAutoRaise(true);
    auto *glyph = new VeskToolbarGlyph(QStringLiteral("arrow.clockwise"), false, m_reload);
    m_reload->setFixedSize(glyph->sizeHint() + QSize(4, 2));
    glyph->move(2, 1);
    m_reload->setToolTip(tr("Google Play 에서 다시 읽기 (%1)").arg(QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText)));
    m_reload->setAccessibleName(tr("Google Play 에서 다시 읽기"));
    // A button's shortcut only fires while the button is on screen, so a hidden page's is inert.
    m_reload->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_reload, &QToolButton::clicked, this, &PlayStoreReleaseView::reload);
    layout->addWidget(m_reload);
    addDisplayMenus(content);
}

void PlayStoreReleaseView::reload() {
    if (m_parts.listing.trimmedPackageName().isEmpty() || m_parts.listing.isLoading() ||
        !m_parts.status.busyAction().isEmpty())
        return;
    m_parts.listing.load(false);
}

PlayStoreReleaseView::Content PlayStoreReleaseView::decideContent() const {
    if (m_parts.navigation.section() == Section::setup) return Content::setup;
    if (m_parts.listing.trimmedPackageName().isEmpty()) return Content::packagePrompt;
    if (!m_parts.listing.hasServiceAccount()) return Content::keyPrompt;
    return m_parts.listing.hasSnapshot() ? Content::section : Content::notYetRead;
}

void PlayStoreReleaseView::refresh() {
    const Content content = decideContent();
    const int section = int(m_parts.navigation.section());
    // The setup pages are made the same with a listing read or without one: a first read landing
    // while the user types there leaves them be.
    const bool snapshotShaped = content != Content::setup && m_content != Content::setup;
    const bool snapshotCame = snapshotShaped && m_parts.listing.hasSnapshot() != m_builtWithSnapshot;
    if (!m_body || content != m_content || section != m_builtSection || snapshotCame ||
        m_parts.status.shownErrorText() != m_shownError || m_parts.publishing.reviewNotice() != m_shownReviewNotice) {
        // Only the error or notice line changed: the section stays, with what the user typed in it.
        m_keepSection = m_body && content == m_content && section == m_builtSection && !snapshotCame;
        m_content = content;
        m_builtSection = section;
        m_builtWithSnapshot = m_parts.listing.hasSnapshot();
        rebuild();
    }
    // A read while a write runs would show the listing from before the write; the package waits
    // too, so the write's outcome shows on the app it began for.
    const bool writing = !m_parts.status.busyAction().isEmpty();
    if (m_reload)
        m_reload->setEnabled(!m_parts.listing.trimmedPackageName().isEmpty() && !m_parts.listing.isLoading() &&
                             !writing);
    if (m_appName) {
        m_appName->setText(m_parts.drafts.appDisplayName());
        m_packageLabel->setText(m_parts.listing.trimmedPackageName());
        m_appMenu->updateGeometry();
        m_appMenu->setEnabled(m_parts.listing.snapshot() && !m_parts.listing.snapshot()->listings.isEmpty());
    }
    if (m_lastRead) {
        const std::optional<QDateTime> checked = m_parts.listing.lastChecked();
        m_lastRead->setText(checked ? DateText::shortTime(checked->toLocalTime().time()) : QString());
        m_lastRead->setVisible(checked.has_value());
    }
    if (m_revert) {
        m_revert->setVisible(m_parts.drafts.pendingChangeCount() >= 1);
        m_revert->setEnabled(m_parts.status.busyAction().isEmpty());
    }
    if (m_packageField && !m_asking) m_packageField->setCommittedText(m_parts.listing.packageName());
    if (m_packageField) m_packageField->setEnabled(!writing);
    if (m_loading)
        m_loading->setActive(m_parts.listing.isLoading() && m_parts.status.busyAction().isEmpty(), tr("불러오는 중…"),
                             250);
    refreshBanner();
    if (auto *progress = m_body ? m_body->findChild<PlayStoreProgressBar *>(QStringLiteral("headerProgress")) : nullptr;
        progress && m_parts.listing.snapshot())
        progress->setSnapshot(*m_parts.listing.snapshot(), m_parts.listing.trimmedPackageName());
    if (m_parts.status.toastMessage().isEmpty()) {
        if (m_toast->note())
            m_toast->clear();
    } else if (!m_toast->note() || m_toast->note()->message != m_parts.status.toastMessage()) {
        m_toast->setNote(
            ToastNote::make(m_parts.status.toastMessage(), VeskColor::ok, QStringLiteral("checkmark.circle.fill")));
    }
}

void PlayStoreReleaseView::rebuild() {
    const KeysAcrossRebuild keys(m_body);
    if (m_body) {
        m_layout->removeWidget(m_body);
        m_body->deleteLater();
    }
    const QString errorBefore = m_shownError;
    m_shownError = m_parts.status.shownErrorText();
    // A failed write or read is said once as it comes, wherever the focus waited for it.
    if (!m_shownError.isEmpty() && m_shownError != errorBefore)
        VeskAccessible::announce(this, m_shownError);
    m_shownReviewNotice = m_parts.publishing.reviewNotice();
    m_body = new QWidget(this);
    auto *layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const bool withHeader = m_content == Content::section || m_content == Content::notYetRead ||
                            (m_content == Content::setup && !m_parts.listing.trimmedPackageName().isEmpty() &&
                             m_parts.listing.hasServiceAccount());
    if (withHeader)
        layout->addWidget(makeHeader());
    if (!m_shownError.isEmpty() && m_content != Content::packagePrompt && m_content != Content::keyPrompt) {
        m_errorNotice = new VeskNotice(m_shownError, VeskTone::bad, m_body);
        auto *row = new QWidget(m_body);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(22, 0, 22, 8);
        rowLayout->addWidget(m_errorNotice);
        layout->addWidget(row);
    }
    switch (m_content) {
    case Content::packagePrompt:
        layout->addWidget(makePackagePrompt(), 1);
        break;
    case Content::keyPrompt: {
        auto *scroll = new QScrollArea(m_body);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(makeKeyPrompt());
        layout->addWidget(scroll, 1);
        break;
    }
    case Content::setup:
    case Content::notYetRead:
    case Content::section: {
        if (m_content == Content::section && !m_shownReviewNotice.isEmpty()) {
            m_reviewNotice = new QWidget(m_body);
            auto *row = new QHBoxLayout(m_reviewNotice);
            row->setContentsMargins(22, 0, 22, 8);
            row->setSpacing(8);
            row->addWidget(new VeskNotice(m_shownReviewNotice, VeskTone::warn, m_reviewNotice), 1, Qt::AlignTop);
            row->addWidget(VeskOutlineButton::make(tr("Play Console 열기"), QString(), false, 30, true, QString(),
                                                   [this] {
                                                       if (const std::optional<QUrl> url =
                                                               m_parts.listing.playConsoleURL())
                                                           QDesktopServices::openUrl(*url);
                                                   }),
                           0, Qt::AlignTop);
            row->addWidget(VeskSymbolButton::make(QStringLiteral("xmark"), 12, QFont::Normal, true, tr("안내 닫기"),
                                                  [this] { m_parts.publishing.clearReviewNotice(); }),
                           0, Qt::AlignTop);
            layout->addWidget(m_reviewNotice);
        }
        QWidget *area = m_content == Content::notYetRead ? makeNotYetRead() : makeSection();
        layout->addWidget(area, 1);
        // The previous overlay dims a section that may be kept: it goes, with its dim, first.
        delete m_loading;
        m_loading = new VeskLoadingOverlay(area);
        break;
    }
    }
    m_layout->addWidget(m_body, 1);
    m_body->show();
    keys.land(m_body);
}

QWidget *PlayStoreReleaseView::makeHeader() {
    auto *header = new QWidget(m_body);
    auto *lines = new QVBoxLayout(header);
    lines->setContentsMargins(22, 14, 22, 10);
    lines->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    lines->addLayout(row);
    // The app's name and package open the menu of its listing languages.
    m_appMenu = new StoreMenuLabel(header);
    m_appMenu->setObjectName(QStringLiteral("languageMenu"));
    m_appMenu->row()->setSpacing(10);
    m_appName = new VeskLabel(m_parts.drafts.appDisplayName(), 20, QFont::Bold, VeskColor::ink, m_appMenu);
    m_packageLabel =
        new VeskLabel(m_parts.listing.trimmedPackageName(), 12, QFont::Normal, VeskColor::inkSecondary, m_appMenu);
    m_packageLabel->setFontSpec(12, QFont::Normal, true);
    for (VeskLabel *label : {m_appName.data(), m_packageLabel.data()}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_appMenu->row()->addWidget(label, 0, Qt::AlignVCenter);
    }
    m_appMenu->setToolTip(tr("언어 고르기"));
    m_appMenu->setAccessibleName(tr("언어 고르기"));
    connect(m_appMenu, &StoreMenuLabel::menuRequested, this, &PlayStoreReleaseView::openLanguageMenu);
    row->addWidget(m_appMenu);
    row->addStretch(1);
    if (m_content == Content::section && m_parts.navigation.section() != Section::home && m_parts.listing.snapshot()) {
        // The home section shows the stages inside itself.
        auto *progress =
            new PlayStoreProgressBar(*m_parts.listing.snapshot(), m_parts.listing.trimmedPackageName(), header);
        progress->setObjectName(QStringLiteral("headerProgress"));
        progress->setMinimumWidth(360);
        progress->setMaximumWidth(560);
        // No stretch of its own: a row shares its room among stretched items down to their
        // minimum, which would cut the titles while the spaces beside them still had room.
        row->addWidget(progress);
        row->addStretch(1);
        new HeaderStages(header, lines, row, progress);
    }
    m_lastRead = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkTertiary, header);
    row->addWidget(m_lastRead);
    m_revert = VeskOutlineButton::make(tr("취소"), QString(), false, 30, true,
                                       tr("고친 내용을 모두 버리고 Google Play 값으로 되돌립니다"),
                                       [this] { confirmDiscard(); });
    m_revert->setObjectName(QStringLiteral("revertButton"));
    row->addWidget(m_revert);
    row->addWidget(m_prompts->makeApplyButton(header));

    m_overflow = new QToolButton(header);
    m_overflow->setObjectName(QStringLiteral("overflowMenu"));
    m_overflow->setAutoRaise(true);
    m_overflow->setPopupMode(QToolButton::InstantPopup);
    m_overflow->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none;width:0}"));
    m_overflow->setToolTip(tr("그 밖의 동작"));
    m_overflow->setAccessibleName(tr("그 밖의 동작"));
    VeskStyle::follow(m_overflow, [button = m_overflow.data()] {
        button->setIcon(VeskSymbol::icon(QStringLiteral("ellipsis.circle"), VeskPalette::accent(), 18));
    });
    auto *menu = new QMenu(m_overflow);
    menu->addAction(tr("이번에 고친 것 버리기"), this, [this] { confirmDiscard(); });
    menu->addSeparator();
    menu->addAction(tr("키 설정 방법"), this, [this] { showKeyGuide(); });
    menu->addAction(tr("Play Console 열기"), this, [this] { openPlayConsole(); });
    m_overflow->setMenu(menu);
    row->addWidget(m_overflow);
    return header;
}

QMenu *PlayStoreReleaseView::makeLanguageMenu() {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Many languages: typing a code's first letters reaches it.
    MenuTypeAhead::install(menu);
    if (const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot())
        for (const PlayStoreListing &listing : snapshot->listings) {
            // A title is Google Play's text: an "&" in it is shown, never taken for a shortcut mark.
            const QString title = listing.texts.value(PlayStoreField::title);
            QAction *item = menu->addAction(KitText::menuText(
                title.isEmpty() ? listing.language : listing.language + QStringLiteral("   ") + title));
            item->setCheckable(true);
            item->setChecked(m_parts.drafts.selectedLanguage() == listing.language);
            connect(item, &QAction::triggered, this,
                    [this, language = listing.language] { m_parts.drafts.setSelectedLanguage(language); });
        }
    return menu;
}

void PlayStoreReleaseView::openLanguageMenu(QPoint at) {
    if (!m_parts.listing.snapshot() || m_parts.listing.snapshot()->listings.isEmpty()) return;
    makeLanguageMenu()->popup(at);
}

void PlayStoreReleaseView::openPlayConsole() {
    if (const std::optional<QUrl> url = m_parts.listing.playConsoleURL()) QDesktopServices::openUrl(*url);
}

void PlayStoreReleaseView::showKeyGuide() {
    if (m_parts.listing.hasServiceAccount()) {
        openKeyGuideSheet();
        return;
    }
    // The key went unusable since the header was drawn: the page is about to ask for one, with
    // the guide open beside the question.
    m_keyGuideExpanded = true;
    m_body = nullptr;
    refresh();
}

void PlayStoreReleaseView::openKeyGuideSheet() {
    if (m_keyGuideSheet) {
        m_keyGuideSheet->raise();
        return;
    }
    const PlayPublishConfig config = m_parts.listing.config();
    PlayServiceAccountKeyGuide::CheckKey key;
    key.id = !config.serviceAccountEntryID.isEmpty() ? config.serviceAccountEntryID : config.serviceAccountPath.trimmed();
    key.packageName = m_parts.listing.packageName();
    key.loadAccount = [load = m_parts.listing.api().serviceAccount, config] { return load(config); };
    PlayStoreReleaseListing *listing = &m_parts.listing;
    key.packageGet = [listing] { return listing->packageName(); };
    const QPointer<PlayStoreReleaseView> self(this);
    key.packageSet = [self](const QString &text) {
        if (self)
            self->commitPackageName(text);
    };
    key.onReport = [self, listing](const KeySetupCheck::Report &report) {
        // The last step passing means the key reaches the app: read it, unless it is read already.
        const auto last = report.steps.constFind(6);
        if (self && last != report.steps.cend() && last->kind == KeySetupCheck::State::Kind::ok &&
            !listing->hasSnapshot())
            listing->load(false);
    };

    auto *sheet = new QDialog(window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setWindowTitle(tr("키 설정 방법"));
    sheet->setMinimumSize(560, 420);
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 12);
    auto *scroll = new QScrollArea(sheet);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *content = new QWidget;
    auto *padded = new QVBoxLayout(content);
    padded->setContentsMargins(20, 20, 20, 20);
    padded->addWidget(new PlayServiceAccountKeyGuide(true, key, m_probes, content));
    padded->addStretch(1);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);
    auto *close = new VeskOutlineButton(tr("닫기"), false, 30, sheet);
    connect(close, &QAbstractButton::clicked, sheet, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->addStretch(1);
    buttons->addWidget(close);
    column->addLayout(buttons);
    m_keyGuideSheet = sheet;
    sheet->resize(620, 560);
    sheet->show();
}

QWidget *PlayStoreReleaseView::makeSetupGuideLink() {
    return VeskOutlineButton::make(tr("처음 등록하는 앱이면 「앱 설정」 순서 보기"), QStringLiteral("checklist"), false,
                                   30, true, tr("Play Console 에서 새 앱을 처음 설정하는 순서를 쉬운 말로 안내합니다"),
                                   [this] { m_parts.navigation.setSection(Section::setup); });
}

QWidget *PlayStoreReleaseView::makePackagePrompt() {
    m_packageField = new PlayPackageNameField(m_body);
    VeskStyle::follow(m_packageField, [field = m_packageField] { field->setFixedWidth(promptWidth()); });
    m_packageField->setCommittedText(m_parts.listing.packageName());
    connect(m_packageField, &PlayPackageNameField::committed, this, &PlayStoreReleaseView::commitPackageName);
    auto *title = new VeskLabel(tr("패키지 이름을 입력하세요"), 15, QFont::DemiBold, VeskColor::ink, m_body);
    title->setWrap(true);
    return centredColumn(
        m_body,
        {new VeskSymbolView(QStringLiteral("shippingbox"), 28, QFont::Normal, VeskColor::inkTertiary, false, 1.0, m_body),
         title,
         promptText(tr("Google Play 는 앱 이름이 아니라 패키지 이름으로 앱을 구분합니다. 「앱 빌드」의 applicationId 와 같은 "
                       "이름입니다."),
                    m_body),
         m_packageField, makeSetupGuideLink()},
        14);
}

QWidget *PlayStoreReleaseView::makeKeyPrompt() {
    auto *title = new VeskLabel(tr("Play 서비스 계정 JSON 키를 추가하세요"), 15, QFont::DemiBold, VeskColor::ink, m_body);
    title->setWrap(true);
    QWidget *column = centredColumn(
        m_body,
        {new VeskSymbolView(QStringLiteral("key"), 28, QFont::Normal, VeskColor::inkTertiary, false, 1.0, m_body), title,
         promptText(tr("스토어 정보를 읽고 고치려면 Google Play 사용자 및 권한에 초대된 서비스 계정이 필요합니다. 「앱 빌드」의 "
                       "Google Play 업로드 패널에서 같은 키를 고를 수 있습니다."),
                    m_body),
         makeKeyPicker(), makeSetupGuideLink()},
        14);
    column->layout()->setContentsMargins(0, 30, 0, 30);
    auto *guide = new PlayServiceAccountKeyGuide(m_keyGuideExpanded, std::nullopt, m_probes, column);
    guide->setObjectName(QStringLiteral("keyGuide"));
    guide->setMaximumWidth(520);
    connect(guide, &PlayServiceAccountKeyGuide::expandedChanged, this, [this](bool open) { m_keyGuideExpanded = open; });
    // Centred between stretches rather than by alignment: an aligned widget gets no height for its
    // width, and the guide's title wraps.
    auto *guideRow = new QHBoxLayout;
    guideRow->addStretch(1);
    guideRow->addWidget(guide);
    guideRow->addStretch(1);
    static_cast<QVBoxLayout *>(column->layout())->insertLayout(column->layout()->count() - 1, guideRow);
    return column;
}

QWidget *PlayStoreReleaseView::makeKeyPicker() {
    auto *picker = new ServiceAccountPicker(m_parts, {}, m_body);
    VeskStyle::follow(picker, [picker] { picker->setFixedWidth(promptWidth()); });
    return picker;
}

QWidget *PlayStoreReleaseView::makeNotYetRead() {
    auto *area = new QWidget(m_body);
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(22, 0, 22, 0);
    column->setSpacing(10);
    column->addWidget(
        new VeskNotice(tr("아직 Google Play 에서 %1 정보를 읽지 않았습니다.").arg(m_parts.listing.trimmedPackageName()),
                       VeskTone::neutral, area));
    auto *read = new VeskFilledButton(tr("Google Play 에서 읽기"), 32, area);
    read->setSymbol(QStringLiteral("arrow.clockwise"));
    read->setObjectName(QStringLiteral("readButton"));
    //: %1 is the shortcut with its particle: "Ctrl+R 과".
    read->setToolTip(tr("툴바의 ↻ 버튼이나 %1 같습니다")
                         .arg(TextRules::withParticle(QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText),
                                                      TextRules::Particle::with)));
    read->setEnabled(!m_parts.listing.isLoading());
    connect(read, &QAbstractButton::clicked, this, &PlayStoreReleaseView::reload);
    column->addWidget(read, 0, Qt::AlignLeft);
    column->addWidget(makeSetupGuideLink(), 0, Qt::AlignLeft);
    column->addStretch(1);
    return area;
}

QWidget *PlayStoreReleaseView::makeSection() {
    if (m_keepSection && m_workSection)
        return m_workSection;
    m_workSection = nullptr;
    QWidget *section = makePlayStoreWorkSection(
        m_parts, m_parts.navigation.section(), [this](const QString &text) { commitPackageName(text); }, m_body,
        &m_keyGuideExpanded);
    if (!section && m_content == Content::section && m_parts.listing.snapshot()) {
        switch (m_parts.navigation.section()) {
        case Section::home: {
            auto *home = new PlayStoreHomeSection(m_parts, *m_parts.listing.snapshot(), m_body);
            connect(home, &PlayStoreHomeSection::actionRequested, m_prompts, &PlayStoreReleasePrompts::handle);
            section = home;
            break;
        }
        case Section::text:
            section = new PlayStoreTextSection(m_parts, *m_parts.listing.snapshot(), m_body);
            break;
        case Section::images:
            section = PlayStoreImagesSource::makePage(m_parts, StorePreviewImages::shared(), m_body);
            break;
        default: break;
        }
    }
    if (auto *tracks = qobject_cast<PlayStoreTracksSection *>(section))
        connect(tracks, &PlayStoreTracksSection::releaseRequested, m_prompts, &PlayStoreReleasePrompts::confirmRelease);
    if (section) {
        m_packageField = section->findChild<PlayPackageNameField *>();
        m_workSection = section;
        return section;
    }
    // Every section has its screen once Google Play was read, and setup has one always: nothing
    // else reaches here.
    m_packageField = nullptr;
    return new QWidget(m_body);
}

void PlayStoreReleaseView::commitPackageName(const QString &text) {
    if (m_asking || text == m_parts.listing.packageName()) return;
    // The same app with a blank more or less: nothing of it is dropped, so nothing is asked.
    if (m_parts.drafts.pendingChangeCount() < 1 ||
        PlayStoreReleaseListing::namesSameApp(text, m_parts.listing.packageName())) {
        m_parts.listing.setPackageName(text);
        return;
    }
    // A new app drops the changes made for this one: asked first, and never the Return default.
    m_asking = true;
    const QPointer<PlayStoreReleaseView> self(this);
    VeskDialog::present(this, tr("다른 앱으로 바꿀까요?"),
                        tr("고친 내용 %1개가 저장되지 않은 채 사라집니다.").arg(m_parts.drafts.pendingChangeCount()),
                        std::nullopt,
                        {{tr("취소"), VeskDialogAction::Role::cancel,
                          [self] {
                              if (!self)
                                  return;
                              self->m_asking = false;
                              self->refresh();
                          }},
                         {tr("버리고 바꾸기"), VeskDialogAction::Role::destructive, [self, text] {
                              if (!self)
                                  return;
                              self->m_asking = false;
                              self->m_parts.listing.setPackageName(text);
                          }}});
}

void PlayStoreReleaseView::confirmDiscard() {
    m_prompts->confirmDiscard();
}

void PlayStoreReleaseView::refreshBanner() {
    const QString busy = m_parts.status.busyAction();
    if (busy.isEmpty()) {
        delete m_busyBanner;
        return;
    }
    std::optional<QString> detail;
    std::optional<double> progress;
    if (const std::optional<PlayStoreUploadProgress> &upload = m_parts.publishing.uploadProgress()) {
        detail = uploadDetail(upload->done, upload->total);
        progress = upload->fraction;
    }
    if (!m_busyBanner) {
        m_busyBanner = new ProgressToastView(busy, detail, progress, this);
        m_busyBanner->show();
    } else {
        m_busyBanner->setTitle(busy);
        m_busyBanner->setDetail(detail);
        m_busyBanner->setProgress(progress);
    }
    placeBanner();
}

void PlayStoreReleaseView::placeBanner() {
    if (!m_busyBanner)
        return;
    const QSize size = m_busyBanner->sizeHint();
    m_busyBanner->setGeometry((width() - size.width()) / 2, 12, size.width(), size.height());
    m_busyBanner->raise();
}

void PlayStoreReleaseView::resizeEvent(QResizeEvent *event) {
    ShellPage::resizeEvent(event);
    placeBanner();
}
