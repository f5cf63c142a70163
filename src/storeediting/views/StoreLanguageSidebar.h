#pragma once

#include "storeediting/views/StoreListingParts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QVBoxLayout;
class VeskCapsuleTabs;
class VeskLabel;

// The column both text sections start with: the by-language and by-field tabs, the caption under
// them, one row a language and the add-language button. The section says which languages there
// are and what its controller does with a choice; the column keeps the rows, their selection and
// their counts of edited fields.
class StoreLanguageSidebar : public QWidget {
    Q_OBJECT
public:
    // width: the column's own, its 22-point left margin included.
    StoreLanguageSidebar(const QStringList &modeTitles, int width, Qt::ScrollBarPolicy rowsScrollBar,
                         QWidget *parent = nullptr);

    VeskCapsuleTabs *modeTabs() const { return m_modeTabs; }
    QString captionText() const;
    QAbstractButton *addButton() const { return m_add; }
    const QList<StoreLanguageRow *> &rows() const { return m_rows; }

    // The rows made anew: the first-language mark on base, and on each code isAdded names the
    // "새 언어" mark with a button (helped by cancelHelp) that asks to take it out again.
    void setLanguages(const QStringList &codes, const QString &base,
                      const std::function<bool(const QString &)> &isAdded, const QString &cancelHelp);
    // The mode shown on the tabs and in the caption, the row of current marked in the by-language
    // mode, and each row's count of edited fields.
    void showState(bool byField, const QString &current, const std::function<int(const QString &)> &editCount);

signals:
    void modeChosen(bool byField);
    void languageChosen(const QString &code);
    void cancelRequested(const QString &code);
    void addRequested();

private:
    VeskCapsuleTabs *m_modeTabs = nullptr;
    VeskLabel *m_caption = nullptr;
    QVBoxLayout *m_rowList = nullptr;
    QAbstractButton *m_add = nullptr;
    QList<StoreLanguageRow *> m_rows;
};
