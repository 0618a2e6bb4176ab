#pragma once

#include "framework/tables/outfit_data.hpp"
#include "gameplay/items/obj_item.hpp"

namespace game {

/// Shows an outfit that the player is not wearing, and lends it for the rest of the run.
class OutfitPickUp : public ObjItem {
public:
    void Hit() final;
    void Fields(FieldList& fields) override { fields("Holder", m_holder); }

protected:
    /// Shows an outfit now, and another whenever that message finds the player wearing something new.
    void InitOutfit(const char* message);

    Handle<SceneObject> Model;

private:
    virtual int WornId() const = 0;

    /// Chooses the outfit to show. Null if the tables lack it.
    virtual const OutfitData* Draw() = 0;
    virtual void OnModelLoaded() {}
    virtual void PutOn() = 0;

    void LoadModel();

    /// The model is fitted to a cube of side 1 about this object's origin.
    Handle<SceneObject> m_holder;
    int m_wornId = 0;
};

class ObjBody final : public OutfitPickUp {
public:
    std::shared_ptr<ActorClothData> actorClothData;

private:
    void Init() override;
    int WornId() const override;
    const OutfitData* Draw() override;
    void PutOn() override;
};

class ObjHair final : public OutfitPickUp {
public:
    std::shared_ptr<ActorHairData> actorHairData;

private:
    void Init() override;
    int WornId() const override;
    const OutfitData* Draw() override;
    void OnModelLoaded() override;
    void PutOn() override;
};

/// A board.
class ObjSurfer final : public OutfitPickUp {
public:
    std::shared_ptr<ActorSurferData> actorSurferData;

private:
    void Init() override;
    int WornId() const override;
    const OutfitData* Draw() override;
    void PutOn() override;
};

/// A machine that sprays hair (penfaji) with the colour that it shows.
class ObjPenfaji final : public ObjItem {
public:
    void Hit() override;

    std::shared_ptr<ActorHairColorData> colorData;

private:
    void Init() override;
    void LoadModel();
};

}  // namespace game
