#include "storeimages/views/StoreShotListBar.h"

#include "storeimages/views/StoreImageImportViews.h"
#include "ui/VeskSelection.h"

#include <QHBoxLayout>

#include <algorithm>

StoreShotListBar::StoreShotListBar(QHBoxLayout *line, QWidget *parent, Setup setup)
    : QObject(line), m_setup(std::move(setup)) {
    m_chipBox = new QWidget(parent);
    auto *chipRow = new QHBoxLayout(m_chipBox);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(m_setup.chipSpacing);
    m_chips = new StoreLocaleChipRow(chipRow, m_setup.editedHelp,
                                     [this](const QString &code) { m_setup.languageChosen(code); });
    line->addWidget(m_chipBox);
    line->addWidget(new StoreShotRule(parent));
    m_modeTabs = new VeskCapsuleTabs({tr("격자"), tr("갤러리")}, 0, parent);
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
    auto *importHolder = new QHBoxLayout;
    importHolder->setContentsMargins(0, 0, 0, 0);
    line->addLayout(importHolder);
    m_importMenu = new StoreImportMenuHolder(importHolder);
}

void StoreShotListBar::show(const Shown &shown) {
    m_chips->show(shown.chips, shown.current);
    if (m_setup.hidesWithoutChips) m_chipBox->setVisible(!shown.chips.isEmpty());
    m_modeTabs->setSelection(shown.gallery ? 1 : 0);
    m_sizeTabs->setVisible(!shown.gallery);
    m_sizeTabs->setSelection(std::clamp(5 - shown.columns, 0, 2));
    m_reorderHint->setVisible(shown.reorderable);
}
