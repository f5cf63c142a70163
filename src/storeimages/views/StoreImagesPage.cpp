#include "storeimages/views/StoreImagesPage.h"

#include "kit/VeskPalette.h"
#include "platform/PlatformWords.h"
#include "storeediting/StagingFolder.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreShotDropArea.h"
#include "storeimages/views/StoreShotGallery.h"
#include "storeimages/views/StoreShotList.h"
#include "storeimages/views/StoreShotListBar.h"
#include "storeimages/views/StoreShotPages.h"
#include "storeimages/views/StoreShotReorder.h"
#include "ui/FlowLayout.h"
#include "ui/PlacingRow.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int pageSide = 22;

QWidget *padded(QWidget *content) {
    auto *holder = new QWidget;
    auto *line = new QVBoxLayout(holder);
    line->setContentsMargins(pageSide, 0, pageSide, 0);
    line->addWidget(content);
    return holder;
}

// The heading and the page's buttons: beside each other while the line has room for the whole
// heading and every button, the buttons on a line of their own under the heading where it has
// not (a longer language, a larger text size, a narrow window), running on to another line only
// where even that line is too short. The choice rests on the heading's and the buttons' own
// widths, which do not change with where the buttons sit, so it settles at once and a resize
// never makes it swing.
class HeadingLine : public PlacingRow {
public:
    HeadingLine(int spacing, int lineSpacing, QWidget *parent)
        : PlacingRow(parent), m_spacing(spacing), m_lineSpacing(lineSpacing) {
        m_heading = new QWidget(this);
        m_headingLine = new QHBoxLayout(m_heading);
        m_headingLine->setContentsMargins(0, 0, 0, 0);
        m_headingLine->setSpacing(spacing);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QHBoxLayout *headingLine() const { return m_headingLine; }
    void addButton(QAbstractButton *button) {
        button->setParent(this);
        m_buttons << button;
    }

    bool besideAt(int width) const {
        const QList<QSize> buttons = buttonSizes();
        return buttons.isEmpty() || m_heading->sizeHint().width() + besideWidth(buttons) <= width;
    }

    QSize sizeHint() const override {
        const QList<QSize> buttons = buttonSizes();
        const int width = m_heading->sizeHint().width() + (buttons.isEmpty() ? 0 : besideWidth(buttons));
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override {
        int width = m_heading->minimumSizeHint().width();
        for (const QSize &button : buttonSizes())
            width = std::max(width, button.width());
        return {width, heightForWidth(width)};
    }
    int heightForWidth(int width) const override { return arrange(width).height; }

protected:
    void place() override {
        const Arrangement arrangement = arrange(width());
        m_heading->setGeometry(arrangement.heading);
        const QList<QAbstractButton *> buttons = shownButtons();
        for (int i = 0; i < buttons.size(); ++i)
            buttons.at(i)->setGeometry(arrangement.buttons.at(i));
    }

private:
    struct Arrangement {
        QRect heading;
        QList<QRect> buttons;
        int height = 0;
    };

    // The space between the heading and the first button beside it.
    static constexpr int headingGap = 18;

    QList<QAbstractButton *> shownButtons() const {
        QList<QAbstractButton *> shown;
        for (QAbstractButton *button : m_buttons)
            // A new child counts as hidden too until the page is shown: only one hidden on purpose is out.
            if (!(button->isHidden() && button->testAttribute(Qt::WA_WState_ExplicitShowHide))) shown << button;
        return shown;
    }
    QList<QSize> buttonSizes() const {
        QList<QSize> sizes;
        for (const QAbstractButton *button : shownButtons())
            sizes << button->sizeHint().expandedTo(button->minimumSizeHint());
        return sizes;
    }
    int besideWidth(const QList<QSize> &buttons) const {
        int width = headingGap + m_spacing * int(buttons.size() - 1);
        for (const QSize &button : buttons)
            width += button.width();
        return width;
    }
    int headingHeight(int width) const {
        return m_heading->hasHeightForWidth() ? m_heading->heightForWidth(width) : m_heading->sizeHint().height();
    }

    Arrangement arrange(int width) const {
        Arrangement arrangement;
        const QList<QSize> buttons = buttonSizes();
        if (besideAt(width)) {
            // The buttons at the line's end, centred on the heading's height as a row of a layout.
            const int buttonsWidth = buttons.isEmpty() ? 0 : besideWidth(buttons) - headingGap;
            const int headingWidth = buttons.isEmpty() ? width : width - buttonsWidth - headingGap;
            int height = headingHeight(headingWidth);
            for (const QSize &button : buttons)
                height = std::max(height, button.height());
            arrangement.heading = QRect(0, 0, headingWidth, height);
            int x = width - buttonsWidth;
            for (const QSize &button : buttons) {
                arrangement.buttons << QRect(QPoint(x, (height - button.height()) / 2), button);
                x += button.width() + m_spacing;
            }
            arrangement.height = height;
            return arrangement;
        }
        const int height = headingHeight(width);
        arrangement.heading = QRect(0, 0, width, height);
        const int top = height + m_lineSpacing;
        const FlowLayout::Arrangement flow = FlowLayout::arrange(buttons, width, m_spacing, m_lineSpacing,
                                                                 FlowLayout::WidthReport::used);
        for (int i = 0; i < buttons.size(); ++i)
            arrangement.buttons << QRect(flow.positions.at(i) + QPoint(0, top), buttons.at(i));
        arrangement.height = top + flow.size.height();
        return arrangement;
    }

    int m_spacing;
    int m_lineSpacing;
    QWidget *m_heading = nullptr;
    QHBoxLayout *m_headingLine = nullptr;
    QList<QAbstractButton *> m_buttons;
};

} // namespace

StoreImagesSource::StoreImagesSource(Words words, QObject *parent) : QObject(parent), m_words(std::move(words)) {}

StoreImagesSource::~StoreImagesSource() = default;

QWidget *StoreImagesSource::makeSide(QWidget *) { return nullptr; }

StoreImagesPage::StoreImagesPage(std::unique_ptr<StoreImagesSource> source, StorePreviewImages &images, QWidget *parent)
    : QWidget(parent), m_source(std::move(source)), m_images(images) {
    m_source->attach(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (QWidget *side = m_source->makeSide(this)) row->addWidget(side, 0);

    auto *column = new QWidget(this);
    auto *content = new QVBoxLayout(column);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(12);
    content->addWidget(buildHeader());

    auto *notices = new QWidget(column);
    auto *noticeList = new QVBoxLayout(notices);
    noticeList->setContentsMargins(pageSide, 0, pageSide, 0);
    noticeList->setSpacing(m_source->words().noticeSpacing);
    m_notices = new StoreImageNotices(noticeList);
    content->addWidget(notices);

    m_dropArea = new StoreShotDropArea([this] { return canAdd(); },
                                       [this](bool acceptable) { return dropLabel(acceptable); }, column);
    connect(m_dropArea, &StoreShotDropArea::filesDropped, this, [this](const QStringList &paths) {
        // Refused before the files are read; the store sorts, filters and fits them.
        if (!canAdd()) return;
        m_source->addDropped(paths, target());
    });
    m_content = new StoreShotPages(images, pageSide, m_dropArea);
    m_dropArea->contentLayout()->addWidget(m_content);
    m_grid = m_content->grid();
    connect(m_grid, &StoreShotList::tapped, this, [this](int index) {
        m_selectedIndex = std::max(0, index);
        m_mode = Mode::gallery;
        refresh();
    });
    connect(m_grid, &StoreShotList::removeRequested, this, &StoreImagesPage::removeShot);
    connect(m_grid, &StoreShotList::dragEnded, this, [this](const QStringList &order, int selected) {
        // The picture shown large is followed to its new place.
        if (selected >= 0) m_selectedIndex = selected;
        commitOrder(order);
    });

    m_gallery = new StoreShotGallery(*this, *m_source, m_source->galleryHooks(), m_content);
    m_content->addGallery(m_gallery);
    content->addWidget(m_dropArea, 1);
    row->addWidget(column, 1);

    connect(m_source.get(), &StoreImagesSource::changed, this, &StoreImagesPage::refresh);
    m_shownTarget = target();
    VeskStyle::follow(this);
    refresh();
}

StoreImagesPage::~StoreImagesPage() = default;

// ---- Derived values -----------------------------------------------------------------------------

bool StoreImagesPage::isFull() const { return entries().size() >= m_source->limit(); }

bool StoreImagesPage::canAdd() const {
    // One fit at a time: while pictures are fitted, the next drop would only be refused.
    return m_source->canEdit() && !isFull() && !m_source->staging().isFitting();
}

bool StoreImagesPage::canReorder() const { return m_source->canEdit() && entries().size() > 1; }

bool StoreImagesPage::hasUnappliedEdit() const { return m_source->hasEdit() && !m_source->isBusy(); }

int StoreImagesPage::columnCount() const {
    return m_source->isPortrait() ? m_thumbnailColumns + 3 : m_thumbnailColumns;
}

double StoreImagesPage::cellHeight(double contentWidth) const {
    const double width = std::max(480.0, contentWidth);
    const int columns = columnCount();
    return (width - 18.0 * (columns - 1)) / columns / m_source->aspect();
}

int StoreImagesPage::stripHeight() const { return m_source->isPortrait() ? 120 : 80; }

int StoreImagesPage::shownIndex() const {
    const int count = int(entries().size());
    return count == 0 ? 0 : std::clamp(m_selectedIndex, 0, count - 1);
}

QString StoreImagesPage::removeHelp(const StoreShotEntry &entry) const {
    const bool staged = entry.state == StoreShotEntry::State::staged || entry.state == StoreShotEntry::State::restaged;
    return staged ? tr("담아 둔 파일 빼기") : m_source->words().remoteRemoveHelp;
}

QString StoreImagesPage::dropLabel(bool acceptable) const {
    if (!acceptable)
        return m_source->staging().isFitting() ? ImageFitRun::busyRefusal() : m_source->words().refusedDrop;
    const StoreImagesTarget shown = target();
    return tr("여기에 놓으면 %1 · %2 에 담습니다").arg(shown.language, m_source->kindTitle(shown.kind));
}

QString StoreImagesPage::removeAllTitle() const {
    const StoreImagesTarget shown = target();
    return m_source->words()
        .removeAllTitle(int(entries().size()))
        .arg(shown.language, m_source->kindTitle(shown.kind));
}

QStringList StoreImagesPage::sortedByName(QStringList paths) {
    StagingFolder::sortAsListed(paths);
    return paths;
}

QWidget *StoreImagesPage::emptyState() const { return m_content->emptyState(); }
QWidget *StoreImagesPage::shownContent() const { return m_content->currentWidget(); }
QList<QAbstractButton *> StoreImagesPage::localeChips() const { return m_listBar->chips(); }
VeskCapsuleTabs *StoreImagesPage::modeTabs() const { return m_listBar->modeTabs(); }
VeskCapsuleTabs *StoreImagesPage::sizeTabs() const { return m_listBar->sizeTabs(); }
QWidget *StoreImagesPage::reorderHint() const { return m_listBar->reorderHint(); }
QWidget *StoreImagesPage::importMenu() const { return m_listBar->importMenu()->menu(); }
QStringList StoreImagesPage::noticeTexts() const { return m_notices->texts(); }
StoreLocaleMenuButton *StoreImagesPage::languageMenuButton() const { return m_listBar->languageMenuButton(); }
QMenu *StoreImagesPage::languageMenu() const { return m_listBar->languageMenu(); }

// ---- State --------------------------------------------------------------------------------------

void StoreImagesPage::setMode(Mode mode) {
    if (m_mode == mode) return;
    m_mode = mode;
    refresh();
}

void StoreImagesPage::setThumbnailColumns(int columns) {
    if (m_thumbnailColumns == columns) return;
    m_thumbnailColumns = columns;
    refresh();
}

void StoreImagesPage::setSelectedIndex(int index) {
    m_selectedIndex = std::max(0, index);
    refresh();
}

// ---- Actions ------------------------------------------------------------------------------------

void StoreImagesPage::openFilePanel() {
    if (!canAdd()) return;
    const StoreImagesTarget shown = target();
    QPointer<StoreImagesPage> self(this);
    StoreShotDropArea::openFilePanel(this, m_source->words().panelTitle.arg(shown.language, m_source->kindTitle(shown.kind)),
                                     true, [self, shown](const QStringList &paths) {
                                         if (self) self->m_source->addFiles(sortedByName(paths), shown);
                                     });
}

void StoreImagesPage::addFiles(const QStringList &paths) {
    if (paths.isEmpty()) return;
    m_source->addFiles(sortedByName(paths), target());
}

void StoreImagesPage::importFrom(const QString &sourceLanguage, bool replace) {
    m_selectedIndex = 0;
    m_source->importFrom(sourceLanguage, target(), replace);
    refresh();
}

void StoreImagesPage::confirmRemoveAll() {
    const StoreImagesTarget shown = target();
    const QString message = m_source->words().removeAllMessage(int(entries().size()));
    confirmStoreShotRemoveAll(this, removeAllTitle(), message, [this, shown] {
        m_source->removeAll(shown);
        setSelectedIndex(0);
    });
}

void StoreImagesPage::removeShot(const QString &key) { m_source->remove(key, target()); }

void StoreImagesPage::commitOrder(const QStringList &order) {
    // The list as it stands now: a picture added or removed meanwhile leaves the order short and
    // nothing is written.
    if (!m_source->reorder(order, target())) refresh();
}

// ---- Building -----------------------------------------------------------------------------------

QWidget *StoreImagesPage::buildHeader() {
    const StoreImagesSource::Words &words = m_source->words();
    auto *header = new QWidget(this);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(pageSide, 0, pageSide, 0);
    column->setSpacing(10);

    auto *first = new HeadingLine(10, column->spacing(), header);
    m_source->addHeading(first->headingLine(), header);
    m_revert = new VeskOutlineButton(tr("이 언어 되돌리기"), false, 30, header);
    m_revert->setToolTip(words.revertHelp.toHtmlEscaped());
    connect(m_revert, &QAbstractButton::clicked, this, [this] { m_source->revert(target()); });
    first->addButton(m_revert);
    m_removeAll = new VeskOutlineButton(tr("전체 삭제"), true, 30, header);
    m_removeAll->setSymbol(QStringLiteral("trash"));
    m_removeAll->setToolTip(words.removeAllHelp.toHtmlEscaped());
    connect(m_removeAll, &QAbstractButton::clicked, this, &StoreImagesPage::confirmRemoveAll);
    first->addButton(m_removeAll);
    m_add = new VeskFilledButton(tr("파일 추가…"), 30, header);
    m_add->setSymbol(QStringLiteral("plus"));
    connect(m_add, &QAbstractButton::clicked, this, &StoreImagesPage::openFilePanel);
    first->addButton(m_add);
    column->addWidget(first);

    auto *second = new QHBoxLayout;
    second->setSpacing(10);
    StoreShotListBar::Setup setup;
    setup.chipSpacing = words.chipSpacing;
    setup.editedHelp = words.editedHelp;
    setup.reorderHelp = words.reorderHelp;
    setup.hidesWithoutChips = words.hidesChipsWithoutLanguages;
    setup.languageChosen = [this](const QString &code) { m_source->chooseLanguage(code); };
    setup.galleryChosen = [this](bool gallery) { setMode(gallery ? Mode::gallery : Mode::grid); };
    setup.columnsChosen = [this](int columns) { setThumbnailColumns(columns); };
    setup.below = column;
    column->addLayout(second);
    m_listBar = new StoreShotListBar(second, header, std::move(setup));
    return header;
}

// ---- Refresh ------------------------------------------------------------------------------------

void StoreImagesPage::refresh() {
    if (m_refreshing) return;
    m_refreshing = true;
    // Another language or kind starts from a position inside its own list.
    if (const StoreImagesTarget shown = target(); shown != m_shownTarget) {
        m_shownTarget = shown;
        const int count = int(entries().size());
        m_selectedIndex = std::min(m_selectedIndex, std::max(count - 1, 0));
    }
    m_source->refreshOwn();
    refreshButtons();
    refreshListBar();
    refreshNotices();
    refreshContent();
    m_refreshing = false;
}

void StoreImagesPage::refreshButtons() {
    const int count = int(entries().size());
    const bool editable = m_source->canEdit();
    m_revert->setVisible(hasUnappliedEdit());
    m_revert->setEnabled(!m_source->isBusy());
    m_removeAll->setEnabled(editable && count > 0);
    m_add->setEnabled(editable && count < m_source->limit());
    m_add->setToolTip(m_source->addHelp().toHtmlEscaped());
}

void StoreImagesPage::refreshListBar() {
    const StoreImagesTarget shown = target();
    // Each language's pictures counted once, for its chip and for the import menu.
    const QList<StoreLocaleChipRow::Chip> chips = m_source->chips();
    QList<StoreImportChoice> choices;
    for (const StoreLocaleChipRow::Chip &chip : chips)
        if (chip.code != shown.language && chip.count > 0) choices << StoreImportChoice{chip.code, chip.count};
    m_listBar->show({chips, shown.language, m_mode == Mode::gallery, m_thumbnailColumns, canReorder()});
    QPointer<StoreImagesPage> self(this);
    m_listBar->importMenu()->show(choices, shown.language, int(entries().size()), m_source->limit(),
                                  m_source->canEdit(), [self](const QString &source, bool replace) {
                                      if (self) self->importFrom(source, replace);
                                  });
}

void StoreImagesPage::refreshNotices() {
    const StoreImagesTarget shown = target();
    const std::optional<StoreImportNotice> &notice = m_source->staging().importNotice();
    const bool importShown = notice && notice->locale == shown.language && notice->kind == shown.kind;
    QPointer<StoreImagesPage> self(this);
    std::optional<StoreImageNotices::Notice> page = fitNotice();
    if (!page) page = m_source->notice();
    m_notices->show(page, importShown ? std::optional<QString>(notice->message) : std::nullopt, [self] {
        if (self) self->m_source->staging().clearImportNotice();
    });
}

std::optional<StoreImageNotices::Notice> StoreImagesPage::fitNotice() const {
    const std::optional<ImageFitRun::Progress> progress = m_source->staging().fitProgress();
    if (!progress) return std::nullopt;
    // A state that allows no edit says so first.
    if (const std::optional<StoreImageNotices::Notice> own = m_source->notice(); own && own->tone == VeskTone::warn)
        return own;
    const std::optional<StoreImagesTarget> landing = m_source->fitTarget();
    QString text;
    // The count is a numerus form: the other languages read "1 picture" and "4 pictures".
    const int total = progress->total;
    if (landing == target())
        text = tr("그림 %n장을 규격에 맞추는 중입니다 (%1/%n). 끝나면 여기에 담깁니다.", nullptr, total).arg(progress->staged);
    else if (landing)
        text = tr("%1 · %2 에 담을 그림 %n장을 규격에 맞추는 중입니다 (%3/%n).", nullptr, total)
                   .arg(landing->language, m_source->kindTitle(landing->kind))
                   .arg(progress->staged);
    else
        text = tr("그림 %n장을 규격에 맞추는 중입니다 (%1/%n).", nullptr, total).arg(progress->staged);
    return StoreImageNotices::Notice{text, VeskTone::neutral};
}

QWidget *StoreImagesPage::buildEmptyState() {
    auto *empty = new QWidget;
    auto *column = new QVBoxLayout(empty);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    QPointer<StoreImagesPage> self(this);
    column->addWidget(m_source->makeTemplates(canAdd(), [self] {
        if (self) self->openFilePanel();
    }));
    const QString none = m_source->words().emptyText;
    auto *text = new VeskLabel(none.arg(PlatformWords::fileManagerNameIn(none)), 12, QFont::Normal, VeskColor::inkSecondary);
    text->setWrap(true);
    column->addWidget(padded(text));
    QList<StoreImportChoice> choices;
    for (const StoreLocaleChipRow::Chip &chip : m_source->chips())
        if (chip.code != target().language && chip.count > 0) choices << StoreImportChoice{chip.code, chip.count};
    if (!choices.isEmpty())
        column->addWidget(padded(new StoreImageImportSuggestion(choices, m_source->canEdit(), [self](const QString &source) {
            if (self) self->importFrom(source, false);
        })));
    column->addStretch(1);
    return empty;
}

void StoreImagesPage::refreshContent() {
    const QList<StoreShotEntry> list = entries();
    if (list.isEmpty()) {
        m_content->showEmptyState(buildEmptyState());
        m_grid->setEntries({}, m_source->aspect());
        m_gallery->refresh();
        return;
    }
    if (m_mode == Mode::gallery) {
        m_gallery->refresh();
        m_content->showGallery();
        return;
    }
    // A drag keeps its tiles: the list is handed over again once it ends.
    if (!m_grid->reorder().isDragging()) {
        m_grid->setRemoval(m_source->showsRemoveButtons(), !m_source->isBusy(),
                           [this](const StoreShotEntry &entry) { return removeHelp(entry); });
        m_grid->setEntries(list, m_source->aspect());
    }
    const bool reorderable = canReorder();
    m_grid->setColumnCount(columnCount());
    m_grid->setCanReorder(reorderable);
    m_grid->setSelectedIndex(shownIndex());
    m_grid->setHelp(reorderable ? tr("누르면 크게 보기 · 끌어서 순서 바꾸기") : tr("크게 보기"));
    m_content->showGrid();
}
