// Describes resolved types, classes and structures in the form that the module reads.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "devhost/compiler/semantics/symbols.h"
#include "hostapi/code/class_description.h"

namespace devhost::zelkan {

std::shared_ptr<const vxjava::CAny> MakeAny(const ast::Value& value);

// Each description is made once and then shared, whichever thread asks first.
class TypeDescriber {
public:
    // Null stands for a type known only at run time. A class or a structure in it is described by its name alone.
    vxjava::UstValeurTypee Describe(const ast::Type* type);
    // A class, a structure or an advanced type, by its name alone.
    vxjava::UstValeurTypee Describe(const Symbol& named_type);

    // A structure with its members; a class with its methods, its bases and its structures too.
    std::shared_ptr<const vxjava::CZKCommunClass> DescribeInFull(const Symbol& record);

private:
    std::shared_ptr<const vxjava::CBaseTypeStructure> DescribeArray(const ast::Type& type);
    std::shared_ptr<const vxjava::CBaseTypeStructure> DescribeAssociativeArray(const ast::Type& type);
    void AddClassParts(const Symbol& type, vxjava::CZKCommunClass& described);

    std::recursive_mutex mutex_;  // a description asks for those of its parts
    std::unordered_map<const ast::Type*, std::shared_ptr<const vxjava::CBaseTypeStructure>> arrays_;
    std::unordered_map<const Symbol*, std::shared_ptr<const vxjava::CZKCommunClass>> names_;
    std::unordered_map<const Symbol*, std::shared_ptr<const vxjava::CZKCommunClass>> records_;
};

}  // namespace devhost::zelkan
