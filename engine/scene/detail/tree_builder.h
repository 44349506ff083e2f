#pragma once

#include <deque>

#include "engine/scene/detail/path_reader.h"

namespace tessera {

/// Turns object records into sleeping objects. It makes every object and component first and reads the fields
/// afterwards, so that a path may lead to something written further down.
class TreeBuilder {
public:
    TreeBuilder() = default;
    TreeBuilder(const TreeBuilder&) = delete;
    /// Destroys what was made, unless the fields have been read.
    ~TreeBuilder();

    /// The records must outlive the builder.
    std::vector<Ref<Object>> AddScene(const Value& records, std::string_view file);
    Ref<Object> AddTemplate(std::string_view name);
    void ReadFields();

private:
    /// One use of a file.
    struct Source {
        std::string file;
        PathScope scope;
        const Source* usedBy = nullptr;
    };

    struct Assignment {
        Ref<Component> component;
        const Value* fields;
        const Source* source;
    };

    Ref<Object> AddRoot(std::string name);
    void Extend(Object& object, std::string_view templateName, const Source* usedBy);
    void Apply(Object& object, const Value& record, const Source& source);
    void ApplyMember(Object& object, const std::string& name, const Value& value, const Source& source);
    void ApplyComponent(Object& object, const std::string& key, const Value& fields, const Source& source);

    std::deque<Source> sources_;
    std::vector<Assignment> assignments_;
    std::vector<Ref<Object>> unfinished_;
};

/// The templates of this run, and the files that they and the scenes' objects are made from.
class TemplateShelf {
public:
    Ref<Object> Get(std::string_view name);
    const Value& File(const std::string& file);
    void DestroyAll();

private:
    std::map<std::string, Ref<Object>, std::less<>> templates_;
    std::map<std::string, Value> files_;
};

}  // namespace tessera
