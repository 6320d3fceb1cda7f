#pragma once

#include "languages/dialogs/SchemeEditSession.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TItemGrid;

// One delimiter tab of the scheme editor: the category's switch, its grid of
// entries and the buttons that add, edit, remove and style them.
class TDelimiterPage : public QWidget {
public:
    // `changed` is told after every change of the scheme.
    TDelimiterPage(TSchemeEditSession& session, TDelimiterCategory category, std::function<void()> changed,
                   QWidget* parent);

    // Refills the grid from the block, selecting `row`, and re-applies the
    // enabling rules.
    void Refill(int row = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The numbers page's two switches below the list.
    QGroupBox* NewNumberOptions();
    void UpdateEnabling();
    void ApplyStyle();
    void AddClicked();
    void EditClicked();
    void RemoveClicked();
    void StyleClicked();
    // Runs the category's item dialog; false on Cancel.
    bool RunItemDialog(std::string& left, std::string& right, int& kind);

    TSchemeEditSession& session_;
    TDelimiterCategory category_;
    std::function<void()> changed_;
    QCheckBox* highlight_;
    TItemGrid* grid_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* remove_;
    QPushButton* style_;
    QCheckBox* multipleSuffixes_ = nullptr;
    QCheckBox* composition_ = nullptr;
};
