/*
 * FrontPanels owns the unit panels shown in the main window's scroll box. Discovery fills the
 * application state's unit rows; BuildPanels then creates one FrontPanel per present unit, or a
 * single one for a stand-alone device, placing each below the previous and growing the window's
 * client size, and only after all are built attaches the popup handler to every button. Panels and
 * buttons are held through QPointer, so ones already destroyed are skipped. The constructor
 * installs a reread hook in the application state and the destructor clears it before stopping and
 * discarding the panels.
 */
#include "device/front_panels.h"

#include <QMenu>
#include <QScrollArea>
#include <algorithm>

#include "device/front_panel.h"
#include "device/models.h"
#include "device/port_button.h"
#include "generic/main_window_state.h"

namespace qsx::device {

namespace {

constexpr char kNoUnit[] = "NOT_EXIST";

}  // namespace

FrontPanels::FrontPanels(const StackHost& host) : host_(host), discovery_(host.window) {
    // The hook captures this, which is why the destructor clears it before anything else.
    generic::AppState().rereadUnits = [this] { discovery_.ReadUnits(); };
}

FrontPanels::~FrontPanels() {
    generic::AppState().rereadUnits = nullptr;
    Stop();
    DiscardPanels();
}

void FrontPanels::DiscoverUnits() {
    discovery_.Discover();
}

void FrontPanels::ReadStackMode() {
    discovery_.ReadStackMode();
}

void FrontPanels::DiscardPanels() {
    for (const QPointer<FrontPanel>& panel : panels_) {
        if (!panel)
            continue;
        panel->Close();
        // Deleting a panel also deletes its buttons as its children, and buttons_ is cleared just
        // after.
        delete panel.data();
    }
    panels_.clear();
    buttons_.clear();
    lastPlaced_ = nullptr;
    popupButton_ = nullptr;
}

void FrontPanels::BuildPanels() {
    unitCount_ = 0;
    lastPlaced_ = nullptr;
    try {
        if (!generic::AppState().stacking()) {
            // A stand-alone device is always shown as a QSX-5020.
            BuildPanel(0, 1);
        } else {
            for (const generic::UnitRow& row : generic::AppState().units) {
                // Empty slots are neither counted nor built; a model ModelIndex does not know,
                // returning below 0, is counted in unitCount_ but gets no panel.
                if (row.model == kNoUnit)
                    continue;
                ++unitCount_;
                const int model = ModelIndex(row.model);
                if (model >= 0)
                    BuildPanel(model, row.unit);
            }
        }
    } catch (const std::exception& e) {
        // An exception ends the build early: panels already built stay, and the buttons below
        // still get their popup.
        generic::Report(e.what());
    }
    for (const QPointer<PortButton>& button : buttons_)
        if (button)
            AttachPopup(button);
}

void FrontPanels::BuildPanel(int modelIndex, int unit) {
    auto* panel = new FrontPanel(modelIndex, unit, Container());
    panel->Initialise(generic::AppState().stacking());
    for (PortButton* button : panel->Buttons()) {
        buttons_.push_back(button);
        // The button is the connection's context, so the handler goes when the button is
        // destroyed.
        QObject::connect(button, &PortButton::clicked, button, [this, button] { Press(button); });
    }
    panel->StartPolling();
    Place(panel);
    panels_.push_back(panel);
}

QSize FrontPanels::ClientSize() const {
    // The host's callbacks are optional; without them the window itself is sized.
    return host_.clientSize ? host_.clientSize() : host_.window->size();
}

// The window is not resizable: it keeps the size the panels give it.
void FrontPanels::SetClientSize(QSize size) {
    if (host_.setClientSize)
        host_.setClientSize(size);
    else
        host_.window->setFixedSize(size);
}

// One below the other, one pixel apart; the window's client area follows the panels.
void FrontPanels::Place(FrontPanel* panel) {
    const int width = panel->width();
    const int height = panel->height();
    const bool first = !lastPlaced_;
    int top = 0;
    int clientWidth = ClientSize().width();
    if (!first) {
        top = lastPlaced_->y() + lastPlaced_->height() + 1;
        clientWidth = std::max(clientWidth, width + 3);
    } else {
        // The first panel sets the width afresh, discarding the previous build's; later panels can
        // only widen it.
        clientWidth = width + 3;
    }
    panel->move(0, top);
    lastPlaced_ = panel;
    const int before = static_cast<int>(panels_.size());
    // The height adds the status bar, one pixel per panel placed before this one and 3: a second
    // panel 100 high below a first of 100 has top 101, so 201 plus the status bar plus 1 plus 3.
    SetClientSize({clientWidth, height + top + host_.statusBarHeight + before + 3});
    // The scroll box's widget holds exactly the panels of this build.
    QWidget* container = Container();
    // On the first panel the container shrinks to that panel's width, so a previous, wider build
    // does not leave it too wide.
    const QSize needed(first ? width : std::max(container->width(), width), top + height);
    container->setMinimumSize(needed);
    container->resize(needed);
    panel->show();
    if (ClientSize().width() < width)
        SetClientSize({width + 4, ClientSize().height()});
}

// Panels live in the scroll box's widget, placed by hand.
QWidget* FrontPanels::Container() {
    QScrollArea* box = host_.scrollBox;
    if (!box->widget()) {
        auto* container = new QWidget;
        container->setObjectName(QStringLiteral("ScrollBox1Panels"));
        box->setWidget(container);
    }
    return box->widget();
}

void FrontPanels::AttachPopup(PortButton* button) {
    // Earlier handlers are dropped first, so building again does not stack a second popup handler
    // on the same button.
    QObject::disconnect(button, &PortButton::customContextMenuRequested, nullptr, nullptr);
    QObject::connect(button, &PortButton::customContextMenuRequested, button,
                     [this, button](const QPoint& at) {
                         // Remembered for PopupPort, PopupMedium and PressPopupButton, which read
                         // it after the menu closes.
                         popupButton_ = button;
                         if (host_.portMenu)
                             host_.portMenu->popup(button->mapToGlobal(at));
                     });
}

// At most one port button of all panels is down.
void FrontPanels::Press(PortButton* pressed) {
    // Press(nullptr), as PressPopupButton gives when no button was right-clicked, unchecks every
    // button.
    for (const QPointer<PortButton>& button : buttons_)
        if (button)
            button->setChecked(button == pressed);
}

void FrontPanels::PressPopupButton() {
    Press(popupButton_);
}

int FrontPanels::PopupPort() const {
    // With no popup button both the port and the medium are 0, and a medium of 0 gives
    // PortPopupCaption its bare caption.
    return popupButton_ ? popupButton_->PortIndex() : 0;
}

int FrontPanels::PopupMedium() const {
    return popupButton_ ? popupButton_->Medium() : 0;
}

void FrontPanels::Stop() {
    discovery_.Stop();
    // Stop only halts polling and discovery; the panels stay on screen until DiscardPanels deletes
    // them.
    for (const QPointer<FrontPanel>& panel : panels_)
        if (panel)
            panel->Close();
}

std::vector<FrontPanel*> FrontPanels::Panels() const {
    std::vector<FrontPanel*> v;
    for (const QPointer<FrontPanel>& panel : panels_)
        if (panel)
            v.push_back(panel);
    return v;
}

std::vector<PortButton*> FrontPanels::PortButtons() const {
    std::vector<PortButton*> v;
    for (const QPointer<PortButton>& button : buttons_)
        if (button)
            v.push_back(button);
    return v;
}

std::unique_ptr<StackView> MakeFrontPanels(const StackHost& host) {
    return std::make_unique<FrontPanels>(host);
}

}  // namespace qsx::device
