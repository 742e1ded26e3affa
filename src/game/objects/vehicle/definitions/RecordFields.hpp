#pragma once

#include "platform/core/Value.hpp"

namespace trx {

struct MaterialDef;
struct PointDef;
class GeometryDefinition;

/// Carries a record's fields into a bag or out of one: call it with each field's key and the field.
class RecordFields {
public:
    static RecordFields storing() { return {Value::map(), false}; }
    /// Anything but a map counts as an empty one.
    static RecordFields loading(const Value& bag) { return {bag.isMap() ? bag : Value::map(), true}; }

    const Value& bag() const { return _bag; }

    void operator()(std::string_view key, bool& flag);
    void operator()(std::string_view key, double& number);
    void operator()(std::string_view key, int& number);
    void operator()(std::string_view key, std::string& text);
    /// These two load in place: what their own bag lacks stays as it is.
    void operator()(std::string_view key, PointDef& point);
    void operator()(std::string_view key, MaterialDef& material);
    /// Loads by replacement: a missing coordinate reads 0.
    void wholePoint(std::string_view key, PointDef& point);

    void operator()(std::string_view key, std::vector<std::string>& texts);
    void operator()(std::string_view key, std::vector<PointDef>& points);
    void operator()(std::string_view key, std::vector<std::shared_ptr<GeometryDefinition>>& shapes);

private:
    RecordFields(Value bag, bool loading) : _bag(std::move(bag)), _loading(loading) {}

    template <class Field, class Store, class Load>
    void carry(std::string_view key, Field& field, Store store, Load load);

    Value _bag;
    bool _loading;
};

}  // namespace trx
