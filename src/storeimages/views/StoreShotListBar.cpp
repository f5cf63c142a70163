#include "storeimages/views/StoreShotListBar.h"

#include "storeimages/views/StoreImageImportViews.h"
#include "ui/MenuTypeAhead.h"
#include "ui/VeskSelection.h"

#include <QHBoxLayout>

#include <QMenu>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Holds the chips, or the chip of the language shown where the row has no room for all of them:
// the room is the row's width less what its other parts ask for, so the choice depends on
// nothing it changes itself and settles at once.
class StoreLocaleChoice : public QWidget {
public:
    StoreLocaleChoice(QWidget *chips, QWidget *button, QHBoxLayout *line, QWidget *parent)
        : QWidget(parent), m_chips(chips), m_button(button), m_line(line) {
        chips->setParent(this);
        button->setParent(this);
        button->hide();
        chips->installEventFilter(this);
        if (parent) parent->installEventFilter(this);
    }
    QSize sizeHint() const override {
        const QSize chips = m_chips->sizeHint();
        const QSize button = m_button->sizeHint();
        return {m_fits ? chips.width() : button.width(), std::max(chips.height(), button.height())};
    }
    QSize minimumSizeHint() const override { return {m_button->sizeHint().width(), sizeHint().height()}; }
    bool showsChips() const { return m_fits; }
    // Decides between the chips and the one chip with its menu, then places them.
    void decide() {
        int others = 0;
        int count = 0;
        for (int i = 0; i < m_line->count(); ++i) {
            QLayoutItem *item = m_line->itemAt(i);
            if (item->widget() == this || item->isEmpty()) continue;
            others += item->sizeHint().width();
            ++count;
        }
        // Until the row is first laid out there is no room to measure: the chips stay.
        if (!m_line->geometry().isValid()) return place();
        const int room = m_line->geometry().width() - others - m_line->spacing() * count;
        const bool fits = m_chips->sizeHint().width() <= room;
        if (fits != m_fits) {
            m_fits = fits;
            updateGeometry();
        }
        place();
    }

protected:
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        decide();
    }
    bool event(QEvent *event) override {
        // The one chip grew or shrank (another text size, another count): so does the box.
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            decide();
        }
        return QWidget::event(event);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The row's width changes with its widget; a chip's count or mark changes the chips' width.
        if ((watched == parentWidget() && event->type() == QEvent::Resize) ||
            (watched == m_chips && event->type() == QEvent::LayoutRequest))
            decide();
        return QWidget::eventFilter(watched, event);
    }

private:
    void place() {
        m_chips->setVisible(m_fits);
        m_button->setVisible(!m_fits);
        m_chips->setGeometry(QRect(QPoint(0, 0), size()));
        const QSize button = m_button->sizeHint();
        m_button->setGeometry(QRect(QPoint(0, (height() - button.height()) / 2), button));
    }

    QWidget *m_chips;
    QWidget *m_button;
    QHBoxLayout *m_line;
    bool m_fits = true;
};

} // namespace

StoreShotListBar::StoreShotListBar(QHBoxLayout *line, QWidget *parent, Setup setup)
    : QObject(line), m_setup(std::move(setup)), m_line(line) {
    auto *chipHolder = new QWidget;
    auto *chipRow = new QHBoxLayout(chipHolder);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(m_setup.chipSpacing);
    m_chips = new StoreLocaleChipRow(chipRow, m_setup.editedHelp,
                                     [this](const QString &code) { m_setup.languageChosen(code); });
    m_menuButton = new StoreLocaleMenuButton;
    m_menuButton->setToolTip(tr("다른 언어 고르기"));
    connect(m_menuButton, &QAbstractButton::clicked, this, &StoreShotListBar::openLanguageMenu);
    m_chipBox = new StoreLocaleChoice(chipHolder, m_menuButton, line, parent);
    line->addWidget(m_chipBox);
    line->addWidget(new StoreShotRule(parent));
    m_modeTabs = new VeskCapsuleTabs({tr("격자"), tr("갤러리")}, 0, parent);
    m_modeTabs->setAccessibleName(tr("보기 방식"));
    connect(m_modeTabs, &VeskCapsuleTabs::selectionChanged, this,
            [this](int index) { m_setup.galleryChosen(index == 1); });
    line->addWidget(m_modeTabs);
    m_sizeTabs = new VeskCapsuleTabs({QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")}, 1, parent);
    m_sizeTabs->setToolTip(tr("썸네일 크기"));
    connect(m_sizeTabs, &VeskCapsuleTabs::selectionChanged, this,
            [this](int index) { m_setup.columnsChosen(5 - std::clamp(index, 0, 2)); });
    line->addWidget(m_sizeTabs);
    m_reorderHint = storeShotReorderHint(tr("끌어서 순서 바꾸기"), parent);
    if (!m_setup.reorderHelp.isEmpty()) m_reorderHint->setToolTip(m_setup.reorderHelp.toHtmlEscaped());
    line->addWidget(m_reorderHint);
    line->addStretch(1);
    m_importBox = new QWidget(parent);
    m_importBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto *importHolder = new QHBoxLayout(m_importBox);
    importHolder->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_importBox);
    m_importMenu = new StoreImportMenuHolder(importHolder);
    if (m_setup.below) {
        // The line below keeps the hint at the left and the menu at the right edge they have in
        // the row.
        m_importLine = new QHBoxLayout;
        m_importLine->setContentsMargins(0, 0, 0, 0);
        m_importLine->addStretch(1);
        m_setup.below->addLayout(m_importLine);
        // Filters run last-installed first: the menu finds its place before the chips measure.
        m_importBox->installEventFilter(this);
        if (parent) parent->installEventFilter(this);
    }
}

bool StoreShotListBar::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == m_importBox && event->type() == QEvent::LayoutRequest) ||
        (watched == m_importBox->parentWidget() &&
         (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)))
        placeImport();
    return QObject::eventFilter(watched, event);
}

void StoreShotListBar::placeImport() {
    if (!m_importLine || !m_line->geometry().isValid()) return;
    // What the rest of the row needs at the least, the chips given way to their one chip: nothing
    // here depends on where the hint and the menu sit, so the choice settles at once and never
    // swings. The menu leaves the row first, then the hint, each only while it lacks room.
    const auto width = [](QWidget *widget) { return widget->isHidden() ? 0 : widget->sizeHint().width(); };
    int others = 0;
    int count = 0;
    for (int i = 0; i < m_line->count(); ++i) {
        QLayoutItem *item = m_line->itemAt(i);
        QWidget *widget = item->widget();
        if (widget == m_importBox || widget == m_reorderHint || item->isEmpty() || item->spacerItem()) continue;
        others += widget == m_chipBox ? m_chipBox->minimumSizeHint().width() : item->sizeHint().width();
        ++count;
    }
    const int room = m_line->geometry().width();
    const int spacing = m_line->spacing();
    const int hint = width(m_reorderHint);
    const int menu = m_importBox->sizeHint().width();
    const int withHint = others + (hint > 0 ? hint + spacing * count : 0);
    const bool hintFits = hint == 0 || others + hint + spacing * count <= room;
    const bool menuFits = hintFits && (menu == 0 || withHint + menu + spacing * (count + (hint > 0 ? 1 : 0)) <= room);
    if (hintFits == m_hintInRow && menuFits == m_importInRow) return;
    if (hintFits != m_hintInRow) {
        m_hintInRow = hintFits;
        if (hintFits) {
            m_importLine->removeWidget(m_reorderHint);
            // Back to its place just before the row's stretch.
            int stretch = 0;
            while (stretch < m_line->count() && !m_line->itemAt(stretch)->spacerItem()) ++stretch;
            m_line->insertWidget(stretch, m_reorderHint);
        } else {
            m_line->removeWidget(m_reorderHint);
            m_importLine->insertWidget(0, m_reorderHint);
        }
    }
    if (menuFits != m_importInRow) {
        m_importInRow = menuFits;
        if (menuFits) {
            m_importLine->removeWidget(m_importBox);
            m_line->addWidget(m_importBox);
        } else {
            m_line->removeWidget(m_importBox);
            m_importLine->addWidget(m_importBox);
        }
    }
    static_cast<StoreLocaleChoice *>(m_chipBox)->decide();
}

void StoreShotListBar::show(const Shown &shown) {
    m_shown = shown;
    m_chips->show(shown.chips, shown.current);
    orderChips();
    for (const StoreLocaleChipRow::Chip &chip : shown.chips)
        if (chip.code == shown.current) m_menuButton->setCurrent(chip.code, chip.count, chip.edited);
    if (m_setup.hidesWithoutChips) m_chipBox->setVisible(!shown.chips.isEmpty());
    m_modeTabs->setSelection(shown.gallery ? 1 : 0);
    m_sizeTabs->setVisible(!shown.gallery);
    m_sizeTabs->setSelection(std::clamp(5 - shown.columns, 0, 2));
    m_reorderHint->setVisible(shown.reorderable);
    placeImport();
    static_cast<StoreLocaleChoice *>(m_chipBox)->decide();
}

// The chips are made as the languages come, long after the row's other controls: the Tab order
// would reach them last, after the list they choose. They go where they stand, with the language
// menu's button that stands in for them, before the view tabs.
void StoreShotListBar::orderChips() {
    const QList<QAbstractButton *> &chips = m_chips->chips();
    if (chips.isEmpty()) return;
    bool placed = chips.constLast()->nextInFocusChain() == m_menuButton && m_menuButton->nextInFocusChain() == m_modeTabs;
    for (qsizetype i = 1; placed && i < chips.size(); ++i)
        placed = chips.at(i - 1)->nextInFocusChain() == chips.at(i);
    if (placed) return;
    // Qt orders only widgets that take the focus: the chips follow the last such one before the
    // view tabs, outside the chips' own box.
    QWidget *last = m_modeTabs->previousInFocusChain();
    while (last != m_modeTabs &&
           (last->focusPolicy() == Qt::NoFocus || last == m_chipBox || m_chipBox->isAncestorOf(last)))
        last = last->previousInFocusChain();
    if (last == m_modeTabs) return;
    for (QAbstractButton *chip : chips) {
        QWidget::setTabOrder(last, chip);
        last = chip;
    }
    QWidget::setTabOrder(last, m_menuButton);
}

QMenu *StoreShotListBar::languageMenu() const { return m_menu; }

void StoreShotListBar::openLanguageMenu() {
    if (m_menu) m_menu->close();
    auto *menu = new QMenu(m_menuButton);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Forty languages: typing a code's first letters reaches it.
    MenuTypeAhead::install(menu);
    for (const StoreLocaleChipRow::Chip &chip : std::as_const(m_shown.chips)) {
        // The code, how many pictures of the kind shown it has, and a mark for a change not yet sent.
        QString text = QStringLiteral("%1  %2").arg(chip.code).arg(chip.count);
        if (chip.edited) text += QStringLiteral("  ·  ") + m_setup.editedHelp;
        QAction *item = menu->addAction(text, this, [this, code = chip.code] { m_setup.languageChosen(code); });
        item->setCheckable(true);
        item->setChecked(chip.code == m_shown.current);
    }
    m_menu = menu;
    menu->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height() + 2)));
}
