#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QVBoxLayout;
class VeskButtonBase;
class VeskLabel;

// The sheet in which one store language is added to a listing draft: a searchable list of the
// languages that can be added, whether the new language starts as a copy of an existing one or
// blank, and the add button. It knows nothing of either store: the caller hands in the codes
// and the action, which is called once with the choice before the sheet closes.
class StoreAddLanguageSheet : public QDialog {
    Q_OBJECT
public:
    using AddAction = std::function<void(const QString &code, const std::optional<QString> &copyFrom)>;
    StoreAddLanguageSheet(QStringList available, QStringList sources, std::optional<QString> defaultSource,
                          const QString &note, AddAction onAdd, QWidget *parent = nullptr);

    QStringList filtered() const;
    const std::optional<QString> &selected() const { return m_selected; }
    QString copyFrom() const;
    void setQuery(const QString &query);
    void select(const QString &code);
    void setCopyFrom(const QString &code);
    // Calls the action with the choice and closes; nothing without a selection.
    void add();

    // Built parts, for tests.
    QLineEdit *searchField() const { return m_search; }
    QComboBox *sourcePicker() const { return m_source; }
    VeskButtonBase *addButton() const { return m_add; }
    VeskLabel *emptyLabel() const { return m_empty; }
    QList<QWidget *> rows() const { return m_rows; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildRows();

    QStringList m_available;
    QStringList m_sources;
    AddAction m_onAdd;
    std::optional<QString> m_selected;
    QLineEdit *m_search = nullptr;
    QComboBox *m_source = nullptr;
    VeskButtonBase *m_add = nullptr;
    VeskLabel *m_empty = nullptr;
    QVBoxLayout *m_list = nullptr;
    QList<QWidget *> m_rows;
};
