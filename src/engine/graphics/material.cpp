/*
 * Lets code reach a material's fields by identifier, and reads materials from content. Three
 * tables, one for each type of value, pair identifiers with member pointers; the getters and
 * setters look their field up there through FieldOf.
 */
#include "engine/graphics/material.h"

#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "engine/core/log.h"

namespace engine {
namespace {

template <class T>
struct Slot {
  MaterialProperty property;
  T Material::*field;
};

// A property belongs in the table that matches its field's type. One that is added to the enum but
// to no table ends in Fatal when used.
constexpr Slot<float> kFloats[] = {{MaterialProperty::Height, &Material::height},
                                   {MaterialProperty::DissolveValue, &Material::dissolveValue},
                                   {MaterialProperty::Alpha, &Material::alpha},
                                   {MaterialProperty::FresnelStrength, &Material::fresnelStrength},
                                   {MaterialProperty::FresnelColorStrength, &Material::fresnelColorStrength},
                                   {MaterialProperty::MainTexStrength, &Material::mainTexStrength}};
// Identifiers need not match the field names: SColor stands for shadowColor.
constexpr Slot<Color> kColors[] = {{MaterialProperty::Color, &Material::color},
                                   {MaterialProperty::SColor, &Material::shadowColor},
                                   {MaterialProperty::EmissionColor, &Material::emissionColor},
                                   {MaterialProperty::OutlineColor, &Material::outlineColor},
                                   {MaterialProperty::HologramColor, &Material::hologramColor}};
constexpr Slot<Sprite> kTextures[] = {{MaterialProperty::MainTex, &Material::mainTex},
                                      {MaterialProperty::EmissionMap, &Material::emissionMap}};

template <class T, std::size_t N>
T Material::*FieldOf(const Slot<T> (&slots)[N], MaterialProperty property) {
  const auto* slot = std::ranges::find(slots, property, &Slot<T>::property);
  if (slot == std::end(slots)) Fatal("the material property " + EnumName(property) + " is of another kind");
  // Relies on Fatal not returning, since a failed search leaves the slot past the end of the
  // table.
  return slot->field;
}

}  // namespace

float Material::GetFloat(MaterialProperty property) const { return this->*FieldOf(kFloats, property); }
Color Material::GetColor(MaterialProperty property) const { return this->*FieldOf(kColors, property); }
// The reference points into this material, so it shows later changes and must not outlive it.
const Sprite& Material::GetTexture(MaterialProperty property) const { return this->*FieldOf(kTextures, property); }
void Material::SetFloat(MaterialProperty property, float value) { this->*FieldOf(kFloats, property) = value; }
void Material::SetColor(MaterialProperty property, Color value) { this->*FieldOf(kColors, property) = value; }

void Material::SetTexture(MaterialProperty property, Sprite value) {
  this->*FieldOf(kTextures, property) = std::move(value);
}

void Material::ReadFrom(const Reader& in) {
  // Text is the path of a shared document, whose material is copied, so later changes here do not
  // reach the other users of that document.
  if (in.IsText()) {
    *this = *in.As<Shared<Material>>();
  } else {
    ReadFields(*this, in);
  }
}

}  // namespace engine
