#pragma once

#include "ruze/upgrades/IAUpgrade.h"

namespace ruze {

struct UpgradeParams {
    UpgradeClass upgradeClass;
    std::string title;
    std::string description;
    Ref<DisplayObject> icon;
};

/// What single and leveled upgrades share: their description and their targets.
class AUpgrade : public Object, public virtual IAUpgrade {
public:
    using Params = UpgradeParams;

    [[nodiscard]] const std::string& title() const final { return params_.title; }
    void setTitle(std::string title) final { params_.title = std::move(title); }
    [[nodiscard]] const std::string& description() const final { return params_.description; }
    void setDescription(std::string description) final { params_.description = std::move(description); }
    [[nodiscard]] DisplayObject* icon() const final { return params_.icon; }
    void setIcon(Ref<DisplayObject> icon) final { params_.icon = std::move(icon); }
    [[nodiscard]] const UpgradeClass& upgradeClass() const final { return params_.upgradeClass; }
    void setUpgradeClass(UpgradeClass upgradeClass) final { params_.upgradeClass = upgradeClass; }
    [[nodiscard]] bool isCompatible(const IUpgradeTarget& target) const final { return upgradeClass().admits(target); }

    bool addUpgradeableObject(IUpgradeTarget& target) final;
    IUpgradeTarget* removeUpgradeableObject(IUpgradeTarget& target) final;
    void clearUpgradeableObjects() final { targets_.clear(); }
    [[nodiscard]] std::vector<IUpgradeTarget*> upgradeableObjects() const final;

    using Object::dispose;
    void dispose(bool deep) final;

protected:
    explicit AUpgrade(Params params) : params_(std::move(params)) {}

    /// Gives a new target what has been bought so far.
    virtual void catchUp(IUpgradeTarget& target) const = 0;
    /// Lets go of the upgrade's parts; when `deep`, disposes them.
    virtual void releaseParts(bool deep) = 0;
    void onDispose() final;

private:
    Params params_;
    std::vector<Weak<IUpgradeTarget>> targets_;
};

} // namespace ruze
