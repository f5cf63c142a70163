#pragma once

#include "base/FindingTone.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class VeskDialog;

// Another language that has pictures of the kind shown, and how many.
struct StoreImportChoice {
    QString locale;
    int count = 0;
    friend bool operator==(const StoreImportChoice &, const StoreImportChoice &) = default;
};

// The outlined label of the import menu, drawn lighter while the menu is disabled.
class ImportMenuLabel : public QAbstractButton {
    Q_OBJECT
public:
    explicit ImportMenuLabel(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Whether a crowded row left too little room for the whole title.
    bool isShortened() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    double widthAround() const;
};

// "다른 언어에서 가져오기": lists the other languages that have pictures of the shown kind and
// asks, when the language already has some, whether to replace them or append after them.
// Appending is offered only while it stays within the kind's limit.
class StoreImageImportMenu : public QWidget {
    Q_OBJECT
public:
    using ImportAction = std::function<void(const QString &locale, bool replace)>;
    StoreImageImportMenu(QList<StoreImportChoice> choices, QString targetName, int existingCount, int maxCount,
                         bool isEnabled, ImportAction onImport, QWidget *parent = nullptr);

    ImportMenuLabel *label() const { return m_label; }
    // What picking a choice's item does: the import at once into an empty language, else the
    // confirmation.
    void choose(const StoreImportChoice &choice);
    // The confirmation now open, while a choice is pending.
    VeskDialog *confirmation() const;
    const std::optional<StoreImportChoice> &pending() const { return m_pending; }

    static bool appendingFits(int existingCount, int pendingCount, int maxCount);
    QString confirmationTitle() const;
    QString confirmationMessage() const;

private:
    QList<StoreImportChoice> m_choices;
    QString m_targetName;
    int m_existingCount;
    int m_maxCount;
    ImportAction m_onImport;
    std::optional<StoreImportChoice> m_pending;
    ImportMenuLabel *m_label;
    QPointer<VeskDialog> m_confirmation;
};

// Where a page keeps its import menu: made anew only when what it offers changes, so that a toast
// or a busy state that comes and goes leaves it (and a confirmation it has open) in place.
class StoreImportMenuHolder : public QObject {
public:
    // Lives as long as holder.
    explicit StoreImportMenuHolder(QHBoxLayout *holder);
    void show(const QList<StoreImportChoice> &choices, const QString &targetName, int existingCount, int maxCount,
              bool isEnabled, const StoreImageImportMenu::ImportAction &onImport);
    StoreImageImportMenu *menu() const { return m_menu; }

private:
    struct Shown {
        QList<StoreImportChoice> choices;
        QString targetName;
        int existingCount = 0;
        int maxCount = 0;
        bool isEnabled = false;
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    QHBoxLayout *m_holder;
    QPointer<StoreImageImportMenu> m_menu;
    std::optional<Shown> m_shown;
};

// A banner offering the same languages as plain buttons, without confirmation.
class StoreImageImportSuggestion : public QWidget {
    Q_OBJECT
public:
    StoreImageImportSuggestion(const QList<StoreImportChoice> &choices, bool isEnabled,
                               std::function<void(const QString &locale)> onImport, QWidget *parent = nullptr);
    QList<QAbstractButton *> buttons() const { return m_buttons; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QAbstractButton *> m_buttons;
};

// The closable line that tells what an import did.
class StoreImportNoticeView : public QWidget {
    Q_OBJECT
public:
    StoreImportNoticeView(const QString &message, std::function<void()> onClose, QWidget *parent = nullptr);
    QAbstractButton *closeButton() const { return m_close; }

private:
    QAbstractButton *m_close;
};

// The notices above a store's image list, shown in its own layout: the page's own (its state, a
// change not yet sent) and what an import did, with its close. Made anew only when their texts
// change, and the layout's widget hidden while there are none.
class StoreImageNotices : public QObject {
public:
    struct Notice {
        QString text;
        FindingTone tone = FindingTone::neutral;
    };
    // Lives as long as list.
    explicit StoreImageNotices(QVBoxLayout *list);
    void show(const std::optional<Notice> &page, const std::optional<QString> &import, std::function<void()> closeImport);
    const QStringList &texts() const { return m_texts; }

private:
    QVBoxLayout *m_list;
    QStringList m_texts;
    bool m_shown = false;
};
