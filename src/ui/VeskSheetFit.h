#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class VeskFitScroll;

// Keeps a sheet of one fixed width as tall as its content asks: never shorter than the height
// it was drawn at, never taller than the room its screen leaves, where its body (a VeskFitScroll
// that may shrink) scrolls instead. It follows a text size, a font, a notice or a page that
// changes what the content needs. Lives as the sheet's child.
class VeskSheetFit : public QObject {
public:
    VeskSheetFit(QWidget *sheet, int width, int designHeight, VeskFitScroll *body);
    // The body shown now (a sheet whose pages come and go names the new one).
    void setBody(VeskFitScroll *body);
    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_sheet;
    int m_designHeight;
    QPointer<VeskFitScroll> m_body;
};
