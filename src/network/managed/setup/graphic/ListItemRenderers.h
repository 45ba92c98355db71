#pragma once

#include "network/Prelude.h"
#include "platform/display/ListControl.h"

namespace network {

class ServerInfo;
class SlotInfo;

/// What a row of the server list shows: a host, on a green background, or a yellow one while it is selected.
class ServerRow final : public Object {
public:
    ServerRow(Ref<Texture> bkgTexture, Ref<Texture> bkgSelectedTexture, ServerInfo* server);

    Ref<Texture> bkgTexture;
    Ref<Texture> bkgSelectedTexture;
    /// The listener's own record.
    Ref<ServerInfo> server;
};

/// What a row of the player list shows: a slot.
class PlayerRow final : public Object {
public:
    PlayerRow(Ref<Texture> bkgTexture, SlotInfo* slot);

    Ref<Texture> bkgTexture;
    /// The server's or client's own record.
    Ref<SlotInfo> slot;
};

/// The common part of the two rows: an inset, a label that fills the row inside it, a background and the touch that
/// selects the row.
class NetworkListItemRenderer : public platform::ListItemRenderer {
public:
    [[nodiscard]] double inset() const { return inset_; }
    void setInset(double inset);
    [[nodiscard]] const TextField& label() const { return *label_; }

    void setEnabled(bool enabled) override;
    void layoutRow() override;
    void cancelTouch() override;

protected:
    void construct() override;
    void onDispose() override;

    /// Shows the texture behind the label, making the image on first use; null takes the image away.
    void showBackground(const Ref<Texture>& texture);
    void setLabelText(const std::string& text);

private:
    void onTouch(TouchEvent& event);
    void onRemovedFromStage(Event& event);

    double inset_ = 0;
    Ref<TextField> label_;
    Ref<Image> background_;
    std::int64_t touchID_ = -1;
};

class ServerListItemRenderer final : public NetworkListItemRenderer {
public:
    void setSelected(bool selected) override;
    void commitData() override;

private:
    [[nodiscard]] ServerRow* row() const;
};

/// A slot's name, or "Free", and its state in the lower right corner.
class PlayersListItemRenderer final : public NetworkListItemRenderer {
public:
    [[nodiscard]] const TextField& stateLabel() const { return *stateLabel_; }

    void commitData() override;
    void layoutRow() override;

protected:
    void construct() override;
    void onDispose() override;

private:
    Ref<TextField> stateLabel_;
};

} // namespace network
