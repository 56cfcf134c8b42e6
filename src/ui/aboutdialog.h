#pragma once
// The About box `myAbout`: the product, its build, the licence agreement and
// a way to send a support request.

#include "foundation/productinfo.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label2;
    QPlainTextEdit *Lic;
    QPushButton *createSupportRequest;
    QPushButton *okSave;

protected:
    bool event(QEvent *event) override;

private:
    // Every activation: a fresh product record, the caption, the agreement
    // shown from its first line.
    void activate();

    ProductInfo m_productInfo;
};

// The caption: "About & Purchase - " + productTitle + " - build " + build.
QString aboutCaption(const ProductInfo &productInfo);

// The licence agreement the About box shows.
QString licenceAgreementText();

// Shows the About box modally, centred on parent.
void showAbout(QWidget *parent);
