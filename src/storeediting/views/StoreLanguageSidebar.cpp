#include "storeediting/views/StoreLanguageSidebar.h"

#include "kit/VeskTextScale.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"

#include <QVBoxLayout>

#include <algorithm>

StoreLanguageSidebar::StoreLanguageSidebar(const QStringList &modeTitles, int width, Qt::ScrollBarPolicy rowsScrollBar,
                                           QWidget *parent)
    : QWidget(parent) {
    // Wider with larger text (never narrower with smaller), so the mode tabs and the rows stay whole.
    VeskStyle::follow(this, [this, width] { setFixedWidth(VeskTextScale::grownLength(width)); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(22, 0, 0, 0);
    column->setSpacing(8);
    m_modeTabs = new VeskCapsuleTabs(modeTitles);
    m_modeTabs->setAccessibleName(tr("보기 방식"));
    connect(m_modeTabs, &VeskCapsuleTabs::selectionChanged, this, [this](int index) { emit modeChosen(index == 1); });
    column->addWidget(m_modeTabs);
    m_caption = new VeskLabel(QString(), 11.5, QFont::DemiBold, VeskColor::inkTertiary);
    m_caption->setContentsMargins(0, 4, 0, 0);
    m_caption->setWrap(true);
    column->addWidget(m_caption);
    auto *list = new QWidget;
    m_rowList = new QVBoxLayout(list);
    m_rowList->setContentsMargins(0, 0, 0, 0);
    m_rowList->setSpacing(6);
    m_rowList->addStretch(1);
    column->addWidget(storePageScroll(list, rowsScrollBar), 1);
    m_add = VeskOutlineButton::make(tr("언어 추가…"), QStringLiteral("plus"), false, 30, false, QString(),
                                    [this] { emit addRequested(); });
    m_add->setObjectName(QStringLiteral("addLanguageButton"));
    m_add->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(m_add);
}

QString StoreLanguageSidebar::captionText() const {
    return m_caption->text();
}

void StoreLanguageSidebar::setLanguages(const QStringList &codes, const QString &base,
                                        const std::function<bool(const QString &)> &isAdded,
                                        const QString &cancelHelp) {
    storeDropLanguageRows(m_rowList, m_rows);
    for (const QString &code : codes) {
        auto *row = new StoreLanguageRow(code, code == base, isAdded(code), cancelHelp,
                                         [this, code] { emit cancelRequested(code); });
        connect(row, &QAbstractButton::clicked, this, [this, code] { emit languageChosen(code); });
        m_rowList->insertWidget(m_rowList->count() - 1, row);
        m_rows << row;
    }
}

void StoreLanguageSidebar::showState(bool byField, const QString &current,
                                     const std::function<int(const QString &)> &editCount) {
    m_modeTabs->setSelection(byField ? 1 : 0);
    m_caption->setText(byField ? tr("누르면 그 언어의 모든 필드") : tr("고칠 언어"));
    for (StoreLanguageRow *row : std::as_const(m_rows)) {
        row->setSelected(!byField && row->code() == current);
        row->setEditCount(editCount(row->code()));
    }
}
