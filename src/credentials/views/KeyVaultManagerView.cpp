#include "credentials/views/KeyVaultManagerView.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "credentials/GoogleServiceAccount.h"
#include "credentials/KeyVaultMaterial.h"
#include "credentials/PlaySettings.h"
#include "credentials/views/KeyVaultFolderImportView.h"
#include "credentials/views/PlayServiceAccountKeyGuide.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/AppNotifications.h"
#include "platform/Defaults.h"
#include "platform/Keychain.h"
#include "platform/OffThreadTask.h"
#include "ui/FlowLayout.h"
#include "ui/LayoutEmptying.h"
#include "ui/ShellPage.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskToast.h"
#include "ui/WidthCap.h"
#include "ui/VeskPressable.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

struct KeyVaultManagerViewTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyVaultManagerView)
};

// The files of a folder import that did not go in, named with why in the status line; the rest
// are counted.
constexpr qsizetype folderFailuresShown = 5;

QString intoKeychain() { return TextRules::withParticle(Keychain::shortName(), TextRules::Particle::toward); }

// While the keyring has not answered: the state is not known, never "missing".
using ShownState = std::optional<KeyVault::StorageState>;

QString badgeText(ShownState state) {
    return state ? KeyVault::storageBadgeText(*state) : KeyVaultManagerViewTexts::tr("확인 중…");
}

// why: the keyring's reason, when it did not answer.
QString stateText(ShownState state, const QString &why) {
    return state ? KeyVault::storageStateText(*state, why)
                 : KeyVaultManagerViewTexts::tr("%1에서 키 본문을 찾는 중입니다…").arg(Keychain::storeName());
}

VeskColor badgeColor(ShownState shown) {
    if (!shown)
        return VeskColor::inkTertiary;
    switch (*shown) {
    case KeyVault::StorageState::inKeychain: return VeskColor::ok;
    case KeyVault::StorageState::sourceFile: return VeskColor::warn;
    case KeyVault::StorageState::missing: return VeskColor::bad;
    case KeyVault::StorageState::unanswered: return VeskColor::warn;
    }
    return VeskColor::inkSecondary;
}

VeskTone noticeTone(ShownState shown) {
    if (!shown)
        return VeskTone::neutral;
    switch (*shown) {
    case KeyVault::StorageState::inKeychain: return VeskTone::neutral;
    case KeyVault::StorageState::sourceFile: return VeskTone::warn;
    case KeyVault::StorageState::missing: return VeskTone::bad;
    case KeyVault::StorageState::unanswered: return VeskTone::warn;
    }
    return VeskTone::neutral;
}

// One stored key in the list: its name and two tags on a rounded, selectable card.
class EntryRow : public QWidget {
public:
    EntryRow(const KeyVaultEntry &entry, ShownState state, bool selected, std::function<void()> onSelect,
             std::function<void()> onMove, QWidget *parent)
        : QWidget(parent), m_selected(selected), m_state(state), m_onSelect(std::move(onSelect)), m_onMove(std::move(onMove)) {
        setCursor(Qt::PointingHandCursor);
        VeskPressable::apply(this, QString(), [this] {
            if (m_onSelect)
                m_onSelect();
        });
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(12, 10, 12, 10);
        column->setSpacing(5);
        auto *name = new VeskLabel(entry.displayName(), 12, QFont::Normal, VeskColor::ink, this);
        name->setElide(Qt::ElideRight);
        column->addWidget(name);
        // The tags go on to a second line when the list's column is too narrow for both.
        auto *tags = new FlowLayout(6);
        tags->addWidget(new VeskTag(entry.googleProjectID.isEmpty() ? KeyVaultManagerViewTexts::tr("서비스 계정")
                                                                    : entry.googleProjectID,
                                    VeskColor::inkSecondary, std::nullopt, this));
        tags->addWidget(new VeskTag(badgeText(state), badgeColor(state), std::nullopt, this));
        column->addLayout(tags);
    }

    // A selection redraws the two rows it concerns, nothing else of the list.
    void setSelected(bool selected) {
        if (m_selected == selected)
            return;
        m_selected = selected;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double width = m_selected ? 1.5 : 1;
        const QPainterPath shape = VeskStyle::rounded(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), 10);
        VeskStyle::fillAndStroke(p, shape, m_selected ? VeskPalette::accentSoft() : VeskPalette::canvas(),
                                 m_selected ? VeskPalette::accent() : VeskPalette::hairline(), width);
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onSelect)
            m_onSelect();
    }
    void contextMenuEvent(QContextMenuEvent *event) override {
        if (m_state != KeyVault::StorageState::sourceFile)
            return;
        QMenu menu(this);
        //: %1 is the keyring with its particle: "키링으로".
        menu.addAction(KeyVaultManagerViewTexts::tr("%1 옮기기").arg(intoKeychain()), this,
                       [this] { m_onMove(); });
        menu.exec(event->globalPos());
    }

private:
    bool m_selected;
    ShownState m_state;
    std::function<void()> m_onSelect;
    std::function<void()> m_onMove;
};

// Scroll areas show the screen's own canvas behind their rows.
void clearBackground(QScrollArea *scroll) {
    // Texts wrap to the pane's width; nothing scrolls sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent}"));
}

QWidget *hairlineDivider(QWidget *parent) {
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    VeskStyle::follow(line, [line] {
        line->setStyleSheet(QStringLiteral("background:%1").arg(VeskPalette::hairline().name(QColor::HexArgb)));
    });
    return line;
}

} // namespace

KeyVaultManagerView::KeyVaultManagerView(KeyVaultEntry::Kind kind, Layout layout, KeyVaultScreenServices services,
                                         QWidget *parent)
    : QWidget(parent), m_kind(kind), m_layout(layout), m_services(std::move(services)) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (layout == Layout::sideBySide)
        outer->addWidget(hairlineDivider(this));
    QBoxLayout *panes = layout == Layout::sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout)
                                                     : static_cast<QBoxLayout *>(new QVBoxLayout);
    panes->setSpacing(layout == Layout::sideBySide ? 0 : 12);
    outer->addLayout(panes, 1);

    m_listPane = new QWidget(this);
    auto *list = new QVBoxLayout(m_listPane);
    list->setContentsMargins(0, 12, 0, 0);
    list->setSpacing(8);
    // The column grows with the text: at its default width its title, add button and empty
    // note no longer fit in longer languages and larger text.
    if (layout == Layout::sideBySide)
        VeskStyle::follow(m_listPane, [pane = m_listPane] { pane->setFixedWidth(VeskTextScale::grownLength(300)); });

    auto *header = new QHBoxLayout;
    header->setContentsMargins(14, 0, 14, 0);
    header->addWidget(new VeskLabel(tr("키"), 13, QFont::DemiBold, VeskColor::ink, m_listPane));
    header->addStretch(1);
    // Named as the App Store key page names its own: a bare "+" did not say it adds a key.
    auto *addButton = new VeskOutlineButton(tr("새 키 추가"), false, 28, m_listPane);
    addButton->setObjectName(QStringLiteral("addKey"));
    addButton->setSymbol(QStringLiteral("plus"));
    addButton->setToolTip(tr("파일이나 폴더에서 키를 추가하거나 백업을 내보냅니다"));
    // It opens a menu rather than adding a key at once: a screen reader says so.
    VeskAccessible::setRole(addButton, QAccessible::ButtonMenu);
    auto *menu = new QMenu(addButton);
    menu->addAction(tr("파일에서 추가…"), this, &KeyVaultManagerView::addFromFile);
    menu->addAction(tr("폴더에서 찾아 등록…"), this, &KeyVaultManagerView::openFolderImport);
    menu->addSeparator();
    m_exportAction = menu->addAction(tr("백업 내보내기"), this, &KeyVaultManagerView::requestExport);
    connect(addButton, &QAbstractButton::clicked, this,
            [addButton, menu] { menu->popup(addButton->mapToGlobal(QPoint(0, addButton->height() + 2))); });
    m_addMenu = menu;
    header->addWidget(addButton);
    list->addLayout(header);

    m_status = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkSecondary, m_listPane);
    m_status->setWrap(true);
    m_status->setContentsMargins(14, 0, 14, 0);
    list->addWidget(m_status);

    m_emptyNote = new QWidget(m_listPane);
    auto *empty = new QVBoxLayout(m_emptyNote);
    empty->setContentsMargins(14, 0, 14, 0);
    empty->setSpacing(6);
    empty->addWidget(new VeskLabel(tr("등록된 키가 없습니다."), 12.5, QFont::Normal, VeskColor::inkTertiary, m_emptyNote));
    auto *emptyDetail = new VeskLabel(tr("키 파일을 고르면 %1에 넣어 둡니다. 그 뒤에는 원본 파일을 지워도·옮겨도 계속 "
                                         "쓸 수 있습니다.").arg(Keychain::storeName()),
                                      11.5, QFont::Normal, VeskColor::inkTertiary, m_emptyNote);
    emptyDetail->setWrap(true);
    empty->addWidget(emptyDetail);
    list->addWidget(m_emptyNote);

    auto *scroll = new QScrollArea(m_listPane);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rowsHost = new QWidget(scroll);
    rowsHost->setAutoFillBackground(false);
    m_rows = new QVBoxLayout(rowsHost);
    m_rows->setContentsMargins(10, 0, 10, 8);
    m_rows->setSpacing(6);
    scroll->setWidget(rowsHost);
    rowsHost->setAutoFillBackground(false);
    clearBackground(scroll);
    list->addWidget(scroll, 1);
    panes->addWidget(m_listPane);
    // Side by side, both panes reach the page's lower edge and scroll under its bottom bar.
    if (layout == Layout::sideBySide)
        ShellPage::scrollUnderPageBottomBar(scroll);

    m_detailHost = new QWidget(this);
    m_detailLayout = new QVBoxLayout(m_detailHost);
    m_detailLayout->setContentsMargins(0, 0, 0, 0);
    panes->addWidget(m_detailHost, 1);

    m_toast = new ToastOverlay(this, 3);
    connect(&AppNotifications::instance(), &AppNotifications::keyVaultStoreDidChange, this, &KeyVaultManagerView::reload);
    VeskStyle::follow(this);
    reload();
}

QList<KeyVaultEntry> KeyVaultManagerView::visibleEntries() const {
    QList<KeyVaultEntry> visible;
    for (const KeyVaultEntry &e : m_entries)
        if (e.kind == m_kind)
            visible << e;
    return visible;
}

std::optional<ToastNote> KeyVaultManagerView::toast() const { return m_toast->note(); }

QWidget *KeyVaultManagerView::rowFor(const QString &id) const { return m_rowWidgets.value(id); }

void KeyVaultManagerView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    reload();
}

std::optional<KeyVault::StorageState> KeyVaultManagerView::storageState(const KeyVaultEntry &entry) const {
    const auto found = m_inKeyring.constFind(entry.id);
    return KeyVault::storageState(entry, found == m_inKeyring.cend() ? std::nullopt : std::optional(found->status));
}

void KeyVaultManagerView::readKeyring() {
    // A screen not shown asks nothing (an unlock prompt for a page nobody looks at): it reads when
    // it comes on screen, which reloads it.
    if (!isVisible())
        return;
    QStringList ids;
    for (const KeyVaultEntry &e : visibleEntries())
        ids << e.id;
    // Once per change of the vault, on a queue of the vault's own: a keyring read can wait for
    // the unlock prompt as long as the user takes, and must hold neither the window nor the
    // program's shared workers. Until it answers, the rows show what was known before.
    m_readingKeyring = true;
    const ResultGuard guard(this, m_keyringRead);
    runOffThread(keyringQueue(), [backend = m_services.backend, ids] {
        QHash<QString, KeyVaultBackend::Lookup> found;
        for (const QString &id : ids) {
            KeyVaultBackend::Lookup answer = backend->lookUp(id);
            answer.bytes.clear(); // the screen keeps what the keyring said, never a secret
            found.insert(id, answer);
        }
        return found;
    }).then(this, [this, guard](const Outcome<QHash<QString, KeyVaultBackend::Lookup>> &found) {
        if (!guard.stillCurrent())
            return;
        m_readingKeyring = false;
        // A read that failed as a whole tells nothing: what was known stays.
        if (found.ok())
            m_inKeyring = found.value();
        rebuildList();
        rebuildDetail();
        emit keyringRead();
    });
}

WorkQueue &KeyVaultManagerView::keyringQueue() {
    // Never destroyed: a read waiting for the unlock prompt never holds the program's exit.
    static WorkQueue *const queue = new WorkQueue(QStringLiteral("key vault keyring"));
    return *queue;
}

void KeyVaultManagerView::reload() {
    m_entries = KeyVault::loadEntries(*m_services.defaults);
    const QList<KeyVaultEntry> visible = visibleEntries();
    const auto isVisible = [&](const QString &id) {
        return std::any_of(visible.cbegin(), visible.cend(), [&](const KeyVaultEntry &e) { return e.id == id; });
    };
    if (m_selectedID && !isVisible(*m_selectedID))
        m_selectedID.reset();
    if (!m_selectedID && !visible.isEmpty())
        m_selectedID = visible.first().id;
    if (visible.isEmpty())
        m_guideExpanded = true;
    rebuildList();
    rebuildDetail();
    readKeyring();
}

void KeyVaultManagerView::select(const QString &id) {
    if (m_selectedID == id)
        return;
    const std::optional<QString> before = std::exchange(m_selectedID, id);
    // The rows stay; only the one chosen before and the one chosen now change.
    if (before)
        if (auto *row = static_cast<EntryRow *>(m_rowWidgets.value(*before))) row->setSelected(false);
    if (auto *row = static_cast<EntryRow *>(m_rowWidgets.value(id))) row->setSelected(true);
    rebuildDetail();
}

void KeyVaultManagerView::rebuildList() {
    const QList<KeyVaultEntry> visible = visibleEntries();
    m_status->setText(m_statusText);
    m_status->setVisible(!m_statusText.isEmpty());
    m_emptyNote->setVisible(visible.isEmpty());
    m_exportAction->setEnabled(!visible.isEmpty() && !isWorkingInKeyring());
    LayoutEmptying::empty(m_rows, LayoutEmptying::Disposal::now);
    m_rowWidgets.clear();
    for (const KeyVaultEntry &e : visible) {
        const QString id = e.id;
        auto *row = new EntryRow(e, storageState(e), m_selectedID == id,
                                 [this, id] { select(id); }, [this, id] { moveIntoKeychain(id); }, m_rows->parentWidget());
        m_rowWidgets.insert(id, row);
        m_rows->addWidget(row);
    }
    m_rows->addStretch(1);
}

void KeyVaultManagerView::rebuildDetail() {
    const QList<KeyVaultEntry> visible = visibleEntries();
    // The pane is made again only when what it shows changed, so the guide keeps its open step,
    // package name and check report across reloads.
    QString signature = visible.isEmpty() ? QStringLiteral("guide") : QString();
    for (const KeyVaultEntry &e : visible) {
        if (m_selectedID && e.id == *m_selectedID) {
            const ShownState state = storageState(e);
            signature = QString::fromUtf8(KeyVaultEntry::encodeList({e})) +
                        QString::number(state ? static_cast<int>(*state) : -1) +
                        QString::number(KeyVault::originalFileExists(e));
        }
    }
    if (m_detail && signature == m_detailSignature)
        return;
    m_detailSignature = signature;
    delete m_detail;
    m_guide = nullptr;
    if (visible.isEmpty()) {
        // In a scroll area like the details, so the guide's wrapped texts get their full height.
        auto *scroll = new QScrollArea(m_detailHost);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto *holder = new QWidget(scroll);
        auto *column = new QVBoxLayout(holder);
        column->setContentsMargins(22, 22, 22, 22);
        m_guide = new PlayServiceAccountKeyGuide(m_guideExpanded, std::nullopt, m_services.probes, holder);
        auto *cap = new WidthCap(m_guide, 520, holder);
        connect(m_guide, &PlayServiceAccountKeyGuide::expandedChanged, this, [this, cap](bool open) {
            m_guideExpanded = open;
            cap->updateGeometry();
        });
        column->addWidget(cap);
        column->addStretch(1);
        scroll->setWidget(holder);
        holder->setAutoFillBackground(false);
        clearBackground(scroll);
        if (m_layout == Layout::sideBySide)
            ShellPage::scrollUnderPageBottomBar(scroll);
        m_detail = scroll;
    } else {
        const auto it = std::find_if(visible.cbegin(), visible.cend(),
                                     [&](const KeyVaultEntry &e) { return m_selectedID && e.id == *m_selectedID; });
        if (it == visible.cend())
            return;
        m_detail = buildDetail(*it);
    }
    m_detailLayout->addWidget(m_detail);
}

QWidget *KeyVaultManagerView::buildDetail(const KeyVaultEntry &entry) {
    auto *scroll = new QScrollArea(m_detailHost);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(scroll);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(22, 14, 22, 24);
    clearBackground(scroll);
    if (m_layout == Layout::sideBySide)
        ShellPage::scrollUnderPageBottomBar(scroll);
    column->setSpacing(16);
    const ShownState state = storageState(entry);
    const QString id = entry.id;

    auto *info = new VeskSurface(QMargins(20, 18, 20, 18), 10, content);
    auto *title = new VeskSectionTitle(entry.displayName(), QStringLiteral("key"),
                                       new VeskTag(KeyVaultEntry::displayName(entry.kind), VeskColor::accent, std::nullopt),
                                       info);
    title->setTitleElide(Qt::ElideMiddle);
    info->addContent(title);
    const QString added = DateText::shortDateTime(entry.addedAt);
    // Each kind shows the identities it has: a Google key has no Issuer ID or Key ID, an App
    // Store key no client_email; a name shows only when one was given.
    QList<QPair<QString, QString>> rows;
    if (entry.kind == KeyVaultEntry::Kind::googleServiceAccount)
        rows << QPair<QString, QString>{QStringLiteral("client_email"), entry.googleClientEmail}
             << QPair<QString, QString>{tr("프로젝트 ID"), entry.googleProjectID};
    else
        rows << QPair<QString, QString>{QStringLiteral("Issuer ID"), entry.appleIssuerID}
             << QPair<QString, QString>{QStringLiteral("Key ID"), entry.appleKeyID};
    if (!entry.label.isEmpty())
        rows << QPair<QString, QString>{tr("붙여 둔 이름"), entry.label};
    rows << QPair<QString, QString>{tr("등록일"), added};
    for (const auto &row : rows)
        info->addContent(new VeskKeyValueRow(row.first, row.second, std::nullopt, false, 150, nullptr, info));
    info->addContent(new VeskNotice(stateText(state, m_inKeyring.value(id).why), noticeTone(state), info));
    if (state == KeyVault::StorageState::sourceFile) {
        //: %1 is the keyring with its particle: "키링으로".
        auto *move = new VeskOutlineButton(tr("%1 옮기기").arg(intoKeychain()), false, 28, info);
        move->setSymbol(QStringLiteral("lock.rotation"));
        move->setToolTip(tr("키 본문을 %1에 넣어 둡니다").arg(Keychain::storeName()));
        connect(move, &QAbstractButton::clicked, this, [this, id] { moveIntoKeychain(id); });
        m_keyringActions << move;
        info->contentLayout()->addSpacing(4);
        info->contentLayout()->addWidget(move, 0, Qt::AlignLeft);
    }
    column->addWidget(info);

    auto *actions = new VeskSurface(QMargins(20, 18, 20, 18), 10, content);
    auto *actionRow = new QHBoxLayout;
    actionRow->setSpacing(8);
    if (KeyVault::originalFileExists(entry)) {
        auto *open = new VeskOutlineButton(tr("원본 파일 열기"), false, 28, actions);
        open->setSymbol(QStringLiteral("folder"));
        const QString path = entry.originPath;
        connect(open, &QAbstractButton::clicked, this, [this, path] {
            if (m_services.openFile)
                m_services.openFile(path);
        });
        actionRow->addWidget(open);
    }
    auto *backup = new VeskOutlineButton(tr("백업 내보내기"), false, 28, actions);
    connect(backup, &QAbstractButton::clicked, this, &KeyVaultManagerView::requestExport);
    m_keyringActions << backup;
    actionRow->addWidget(backup);
    actionRow->addStretch(1);
    // A key the keyring did not answer for may be whole in it: nothing offers to delete it.
    if (state != KeyVault::StorageState::unanswered) {
        auto *remove = new VeskOutlineButton(tr("삭제"), true, 28, actions);
        connect(remove, &QAbstractButton::clicked, this, [this, entry] { requestDelete(entry); });
        m_keyringActions << remove;
        actionRow->addWidget(remove);
    }
    actions->contentLayout()->addLayout(actionRow);
    column->addWidget(actions);

    if (entry.kind == KeyVaultEntry::Kind::googleServiceAccount) {
        PlayServiceAccountKeyGuide::CheckKey key;
        key.id = entry.id;
        key.packageName = PlaySettings::selectedPackage.read(*m_services.defaults);
        const std::shared_ptr<KeyVaultBackend> backend = m_services.backend;
        key.loadAccount = [entry, backend] { return GoogleServiceAccount::load(KeyVaultMaterial::keyData(entry, *backend)); };
        m_guide = new PlayServiceAccountKeyGuide(m_guideExpanded, key, m_services.probes, content);
        connect(m_guide, &PlayServiceAccountKeyGuide::expandedChanged, this, [this](bool open) { m_guideExpanded = open; });
        column->addWidget(m_guide);
    }
    column->addStretch(1);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);
    enableKeyringActions();
    return scroll;
}

void KeyVaultManagerView::enableKeyringActions() {
    m_keyringActions.removeIf([](const QPointer<QObject> &action) { return action.isNull(); });
    for (const QPointer<QObject> &action : std::as_const(m_keyringActions))
        if (auto *widget = qobject_cast<QWidget *>(action.data()))
            widget->setEnabled(!isWorkingInKeyring());
    m_exportAction->setEnabled(!visibleEntries().isEmpty() && !isWorkingInKeyring());
}

template <typename Work, typename Done>
void KeyVaultManagerView::runInKeyring(const QString &waiting, Work work, Done done) {
    // On the keyring's own queue, as its reads: a keyring call can wait a minute for the unlock
    // prompt, and must hold neither the window nor the program's shared workers.
    m_keyringWork = waiting;
    setStatus(waiting);
    enableKeyringActions();
    const ResultGuard guard(this, m_keyringWorks);
    using Result = std::invoke_result_t<Work>;
    runOffThread(keyringQueue(), std::move(work)).then(this, [this, guard, done](const Outcome<Result> &outcome) {
        if (!guard.stillCurrent())
            return;
        m_keyringWork.clear();
        setStatus(QString());
        enableKeyringActions();
        done(outcome);
        emit keyringWorkDone();
    });
}

// --- Actions ---

void KeyVaultManagerView::showToast(const ToastNote &note) {
    // One channel per action: a toast clears the status line.
    m_statusText.clear();
    m_status->setText(QString());
    m_status->setVisible(false);
    m_toast->setNote(note);
}

void KeyVaultManagerView::setStatus(const QString &text) {
    m_statusText = text;
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

void KeyVaultManagerView::addFromFile() {
    if (!m_services.pickJSONFile)
        return;
    const QString path = m_services.pickJSONFile(this);
    if (!path.isEmpty())
        importFile(path);
}

void KeyVaultManagerView::importFile(const QString &path) {
    const KeyVault::Outcome outcome =
        KeyVault::parseServiceAccount(path, QString(), false, *m_services.defaults, *m_services.backend);
    switch (outcome.kind) {
    case KeyVault::Outcome::Kind::added:
        m_inKeyring.insert(outcome.entry.id, KeyVaultBackend::Lookup::found({}));
        showToast(ToastNote::success(tr("키를 등록했습니다. %1에 넣어 두었습니다.").arg(Keychain::storeName())));
        reload();
        break;
    case KeyVault::Outcome::Kind::alreadyPresent: showToast(ToastNote::info(tr("이미 같은 키가 등록돼 있습니다."))); break;
    case KeyVault::Outcome::Kind::failed:
        setStatus(KeyVault::message(outcome.reason, m_services.defaults->writeError()));
        break;
    }
}

void KeyVaultManagerView::openFolderImport() {
    auto *sheet = new KeyVaultFolderImportView(m_services, [this](const KeyVault::BatchReport &r) { finishFolderImport(r); }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
}

void KeyVaultManagerView::finishFolderImport(const KeyVault::BatchReport &report) {
    reload();
    if (!report.failed.isEmpty()) {
        // Each file that did not go in with why, as a single file's import says it.
        QStringList lines{report.summary()};
        for (auto it = report.failed.cbegin(); it != report.failed.cend() && lines.size() <= folderFailuresShown; ++it)
            //: %1 is the file's name, %2 why it did not go in.
            lines << tr("%1 · %2", "a file and why it failed").arg(it.key(), it.value());
        if (report.failed.size() > folderFailuresShown)
            lines << tr("외 %n개", nullptr, int(report.failed.size() - folderFailuresShown));
        setStatus(lines.join(QLatin1Char('\n')));
    } else
        showToast(report.added.isEmpty() ? ToastNote::info(report.summary()) : ToastNote::success(report.summary()));
}

void KeyVaultManagerView::requestExport() {
    VeskDialog::present(this, tr("비밀 파일을 만들까요?"),
                        tr("백업 파일은 암호화되지 않았습니다. 메일이나 채팅으로 보내지 마세요. 키를 다룰 수 있는 사람이 읽을 "
                           "수 있는 곳에 보관하세요."),
                        std::nullopt,
                        {VeskDialogAction{tr("취소"), VeskDialogAction::Role::cancel, {}},
                         VeskDialogAction{tr("저장"), VeskDialogAction::Role::normal, [this] { exportBackup(); }}});
}

void KeyVaultManagerView::exportBackup() {
    const QList<KeyVaultEntry> visible = visibleEntries();
    if (visible.isEmpty() || !m_services.pickBackupLocation || isWorkingInKeyring())
        return;
    const QString folder = m_services.pickBackupLocation(this, KeyVault::exportFolderName(QDateTime::currentDateTime()));
    if (folder.isEmpty())
        return;
    runInKeyring(tr("%1에서 키를 읽어 백업을 쓰는 중…").arg(Keychain::storeName()),
                 [visible, folder, backend = m_services.backend] { return KeyVault::exportKeys(visible, folder, *backend); },
                 [this](const Outcome<KeyVault::ExportResult> &result) {
                     if (result.ok())
                         showBackupResult(result.value());
                     else
                         setStatus(tr("백업을 쓰지 못했습니다."));
                 });
}

void KeyVaultManagerView::showBackupResult(const KeyVault::ExportResult &result) {
    // A key whose file could not be written is named with the reason: it was found, not missing.
    if (!result.unwritten.isEmpty()) {
        const QString first = result.unwritten.first();
        //: %1 is the key's name, %2 why its file was not written.
        QString message = tr("%1 · %2").arg(first, result.failed.value(first));
        if (result.unwritten.size() > 1)
            message += QLatin1Char(' ') + tr("외 %n개도 저장하지 못했습니다.", nullptr, int(result.unwritten.size() - 1));
        if (!result.written.isEmpty())
            message = tr("%n개의 키만 저장했습니다.", nullptr, int(result.written.size())) + QLatin1Char(' ') + message;
        setStatus(message);
    } else if (!result.written.isEmpty()) {
        QString message = tr("%n개의 키를 저장했습니다. 이 파일은 암호화되지 않았습니다.", nullptr, int(result.written.size()));
        if (!result.failed.isEmpty())
            message += QLatin1Char(' ') + tr("%1개는 건너뛰었습니다.").arg(result.failed.size());
        showToast(ToastNote::success(message));
    } else {
        setStatus(tr("저장할 키를 찾지 못했습니다. 원본 파일만 남은 키는 직접 골라 주세요."));
    }
}

void KeyVaultManagerView::moveIntoKeychain(const QString &id) {
    const std::optional<KeyVaultEntry> entry = KeyVault::entry(id, *m_services.defaults);
    if (!entry || entry->storedInVault || isWorkingInKeyring())
        return;
    // The file is read and the body stored on the keyring's queue; the entry is marked here,
    // where the settings are written, once the keyring has it.
    runInKeyring(tr("%1 옮기는 중…").arg(intoKeychain()),
                 [entry = *entry, backend = m_services.backend] { return KeyVault::storeSourceBody(entry, *backend); },
                 [this, entry = *entry](const Outcome<std::optional<QString>> &stored) {
                     const QString name = entry.displayName();
                     if (!stored.ok() || stored.value()) {
                         //: %1 is the key's name, %2 the keyring with its particle ("키링으로"), %3 why.
                         setStatus(tr("%1 · %2 옮기지 못했습니다: %3")
                                       .arg(name, intoKeychain(),
                                            stored.ok() ? *stored.value() : tr("이유를 알 수 없습니다")));
                         reload();
                         return;
                     }
                     if (!KeyVault::markStoredInVault(entry.id, *m_services.defaults)) {
                         // The entry still reads its file; the body stored beside it is replaced by
                         // the next move and removed with the key.
                         //: %1 is the key's name, %2 the keyring with its particle ("키링으로"), %3 why.
                         setStatus(tr("%1 · 키 목록을 저장하지 못해 %2 옮기지 않았습니다: %3")
                                       .arg(name, intoKeychain(), m_services.defaults->writeError()));
                         reload();
                         return;
                     }
                     m_inKeyring.insert(entry.id, KeyVaultBackend::Lookup::found({}));
                     //: %1 is the keyring with its particle: "키링으로".
                     showToast(ToastNote::success(tr("%1 옮겼습니다.").arg(intoKeychain())));
                     reload();
                 });
}

void KeyVaultManagerView::requestDelete(const KeyVaultEntry &entry) {
    VeskDialog::present(this, tr("이 키를 지울까요?"),
                        //: %1 is the key's name in brackets with its particle: "「AuthKey」 를".
                        tr("%1 보관함에서 지웁니다. 원본 파일은 건드리지 않습니다. 지운 키는 백업 파일이 없으면 다시 쓸 수 "
                           "없습니다.")
                            .arg(TextRules::withParticle(QStringLiteral("「%1」").arg(entry.displayName()),
                                                         TextRules::Particle::object)),
                        std::nullopt,
                        {VeskDialogAction{tr("취소"), VeskDialogAction::Role::cancel, {}},
                         VeskDialogAction{tr("삭제"), VeskDialogAction::Role::normal, [this, entry] { deleteEntry(entry); }}});
}

void KeyVaultManagerView::deleteEntry(const KeyVaultEntry &entry) {
    if (isWorkingInKeyring() || storageState(entry) == KeyVault::StorageState::unanswered)
        return;
    // The list first, here where the settings are written: when it cannot be written, the key
    // stays listed with its body, never an entry without its body.
    if (!KeyVault::removeFromList(entry.id, *m_services.defaults)) {
        //: %1 is the key's name, %2 the system's reason.
        setStatus(tr("%1 · 키 목록을 저장하지 못해 지우지 않았습니다: %2")
                      .arg(entry.displayName(), m_services.defaults->writeError()));
        return;
    }
    m_inKeyring.remove(entry.id);
    reload();
    runInKeyring(tr("%1에서 키 본문을 지우는 중…").arg(Keychain::storeName()),
                 [id = entry.id, backend = m_services.backend] { return backend->remove(id); },
                 [this](const Outcome<bool> &removed) {
                     if (removed.ok() && removed.value()) {
                         showToast(ToastNote::success(tr("보관함에서 지웠습니다. 원본 파일은 그대로입니다.")));
                         return;
                     }
                     // The entry is gone, but its body may still be in the keyring: said instead
                     // of a plain success.
                     setStatus(tr("보관함에서 지웠지만 %1에서 키 본문을 지우지 못했습니다. %2 접근을 확인한 뒤 %3에서 "
                                  "직접 지워 주세요.")
                                   .arg(Keychain::storeName())
                                   .arg(Keychain::shortName())
                                   .arg(Keychain::shortName()));
                 });
}

void KeyVaultManagerView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::canvas());
}
