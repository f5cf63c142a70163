#pragma once

#include "testflight/TFRecords.h"
#include "testflight/views/TFCommonViews.h"

#include <QAbstractButton>
#include <QHash>
#include <QStringList>

class QCheckBox;
class QHBoxLayout;
class QPlainTextEdit;
class TFTextBox;
class TestFlightController;
class VeskButtonBase;
class VeskLabel;

// One locale of the what-to-test card: its code and a mark, an orange dot for a pending change
// or a hollow circle for an empty text, on a capsule that is accent-filled while selected.
class TFLocaleChip : public QAbstractButton {
    Q_OBJECT
public:
    enum class Mark { none, pending, empty };
    TFLocaleChip(const QString &locale, bool selected, Mark mark, QWidget *parent = nullptr);
    bool isSelected() const { return m_selected; }
    Mark mark() const { return m_mark; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont chipFont() const;

    bool m_selected;
    Mark m_mark;
};

// The build's what-to-test texts per locale, its automatic notification and the copy from an
// earlier build. Every edit goes into the controller's draft, applied later with the others.
class TFWhatsNewCard : public TFCard {
    Q_OBJECT
public:
    static constexpr int limit = 4000;

    TFWhatsNewCard(TestFlightController &controller, const TFBuild &build, const QStringList &storeLocales,
                   QWidget *parent = nullptr);
    void setBuild(const TFBuild &build);
    void setStoreLocales(const QStringList &locales);

    // The chips' locales, the store's first; the one being edited.
    QStringList locales() const;
    QString selectedLocale() const;

    VeskButtonBase *importButton() const { return m_import; }
    TFLocaleChip *chip(const QString &locale) const { return m_chips.value(locale); }
    QPlainTextEdit *editor() const { return m_editor; }
    TFTextBox *editorBox() const { return m_box; }
    QCheckBox *autoNotifyBox() const { return m_autoNotify; }
    QWidget *autoNotifyDot() const { return m_notifyDot; }
    VeskLabel *counter() const { return m_counter; }
    VeskButtonBase *revertButton() const { return m_revert; }

private:
    void refresh();
    void refreshChips();
    void typed();
    void importPrevious();

    TestFlightController &m_controller;
    TFBuild m_build;
    QStringList m_storeLocales;
    VeskButtonBase *m_import;
    QWidget *m_chipScroll;
    QHBoxLayout *m_chipRow;
    QHash<QString, TFLocaleChip *> m_chips;
    QStringList m_chipsShown;
    TFTextBox *m_box;
    QPlainTextEdit *m_editor;
    QCheckBox *m_autoNotify;
    QWidget *m_notifyDot;
    VeskLabel *m_counter;
    VeskButtonBase *m_revert;
    bool m_settingText = false;
};

// A multi-line field on an inset fill, outlined red and thicker while its text is over a limit.
class TFTextBox : public QWidget {
    Q_OBJECT
public:
    TFTextBox(QWidget *field, double radius, QMargins padding, QWidget *parent = nullptr);
    void setOverLimit(bool over);
    bool isOverLimit() const { return m_over; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius;
    bool m_over = false;
};
