/*
 * Puts the host's XML interfaces on top of pugixml. A document owns the whole tree, and the
 * elements handed out are light handles into it, created by Wrap or Append. Text crosses the
 * boundary as UTF-16 on the host's side and UTF-8 on the library's, in both directions. Names are
 * checked before they reach the tree, because the library would write a bad one unchanged. A
 * document must therefore outlive the elements taken from it.
 */
#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "devhost/ide/components.h"
#include "support/errors/error.h"

namespace devhost {

using namespace vxjava;

namespace {

const CMessage kIllFormed{CMessage::kSansNumero, u"The XML is not well formed: %1!s!."};

// Replaces what a name cannot hold with an underscore, then puts one more in front if the first
// character may continue a name but not start it: "2 b" becomes "2_b", then "_2_b". Empty text
// stays empty. IsName relies on a valid name coming back unchanged.
CTString ToName(CTStringView text) {
    constexpr char16_t kFirstAccented = u'À';
    const auto starts = [](char16_t c) {
        // Everything from À upward is accepted, which keeps both halves of a surrogate pair.
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= kFirstAccented;
    };
    const auto continues = [&](char16_t c) { return starts(c) || bContient(u"0123456789-.:", {&c, 1}); };
    CTString name;
    for (const char16_t c : text) name += continues(c) ? c : u'_';
    return name.empty() || starts(name.front()) ? name : u'_' + name;
}

// The library writes any name as it is given, so a name is checked before it can break the document.
bool IsName(CTStringView name) {
    return !name.empty() && ToName(name) == name;
}

class XmlElement final : public IElementXML {
public:
    // An empty handle becomes nullptr, so callers test the pointer and need not know about the
    // library's null nodes.
    static std::unique_ptr<IElementXML> Wrap(pugi::xml_node node) {
        return node ? std::make_unique<XmlElement>(node) : nullptr;
    }
    static std::unique_ptr<IElementXML> Append(pugi::xml_node parent, CTStringView name) {
        return IsName(name) ? Wrap(parent.append_child(sVersUtf8(name).c_str())) : nullptr;
    }

    explicit XmlElement(pugi::xml_node node) : node_(node) {}

    CTString sGetNom() const override { return sDepuisUtf8(node_.name()); }
    bool bRenomme(CTStringView name) override { return IsName(name) && node_.set_name(sVersUtf8(name).c_str()); }

    CTString sGetTexte() const override { return sDepuisUtf8(node_.text().get()); }
    void FixeTexte(CTStringView text) override { node_.text().set(sVersUtf8(text).c_str()); }

    // Namespace declarations are left out of the list, though LitAttribut still finds one that is
    // asked for by its full name.
    std::vector<stAttributXML> Attributs() const override {
        std::vector<stAttributXML> attributes;
        for (const pugi::xml_attribute attribute : node_.attributes()) {
            const CTString name = sDepuisUtf8(attribute.name());
            if (name != u"xmlns" && !name.starts_with(u"xmlns:")) {
                attributes.push_back({name, sDepuisUtf8(attribute.value())});
            }
        }
        return attributes;
    }

    std::optional<CTString> LitAttribut(CTStringView name) const override {
        if (const pugi::xml_attribute attribute = Attribute(name)) return sDepuisUtf8(attribute.value());
        return std::nullopt;
    }

    bool bFixeAttribut(CTStringView name, CTStringView value) override {
        if (!IsName(name)) return false;
        pugi::xml_attribute attribute = Attribute(name);
        // Appending without the search above would write the same attribute twice, which is not
        // well-formed XML.
        if (!attribute) attribute = node_.append_attribute(sVersUtf8(name).c_str());
        return attribute.set_value(sVersUtf8(value).c_str());
    }

    void SupprimeAttribut(CTStringView name) override { node_.remove_attribute(Attribute(name)); }

    void DeclareEspaceNoms(CTStringView prefix, CTStringView identifier) override {
        // Prefix "a" is stored as the attribute "xmlns:a", so declaring it again replaces its
        // identifier.
        bFixeAttribut(Concatene(u"xmlns:", prefix), identifier);
    }

    std::vector<std::unique_ptr<IElementXML>> Fils() const override {
        std::vector<std::unique_ptr<IElementXML>> children;
        for (const pugi::xml_node child : node_.children()) {
            // Text and other nodes that are not elements are skipped.
            if (child.type() == pugi::node_element) children.push_back(Wrap(child));
        }
        return children;
    }

    std::unique_ptr<IElementXML> pAjouteFils(CTStringView name) override { return Append(node_, name); }

    bool bAjouteCopie(const IElementXML& source) override {
        // The cast requires a source made by this service. The copy is deep and may come from
        // another document; the source stays where it is.
        return !node_.append_copy(static_cast<const XmlElement&>(source).node_).empty();
    }

    void Supprime() override {
        node_.parent().remove_child(node_);
        // The removed node's memory belongs to the document and may be reused, so the handle is
        // cleared: later calls on this object meet a null node, which the library treats as empty.
        // Other handles to the node or to its descendants are not cleared and must not be used
        // again.
        node_ = {};
    }

private:
    pugi::xml_attribute Attribute(CTStringView name) const { return node_.attribute(sVersUtf8(name).c_str()); }

    pugi::xml_node node_;
};

class XmlDocument final : public IDocumentXML {
public:
    pugi::xml_parse_result Parse(std::string_view text) {
        // The library parses its own copy, so the caller's text need not outlive the call. The
        // default options drop comments, processing instructions and text made only of white
        // space, so saving a parsed document does not give them back.
        return document_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    }

    std::unique_ptr<IElementXML> pGetRacine() override { return XmlElement::Wrap(document_.document_element()); }

    std::unique_ptr<IElementXML> pCreeRacine(CTStringView name) override {
        // A document has one root: a second request gets nullptr, as does an invalid name.
        return document_.document_element() ? nullptr : XmlElement::Append(document_, name);
    }

    std::string sEnregistre() const override {
        std::ostringstream out;
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        // The declaration is already written above, so the library is told not to add its own.
        document_.save(out, "    ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
        return out.str();
    }

private:
    pugi::xml_document document_;
};

class Xml final : public IServiceXML {
    std::unique_ptr<IDocumentXML> pNouveauDocument() override { return std::make_unique<XmlDocument>(); }

    std::unique_ptr<IDocumentXML> pAnalyse(std::string_view text, CErreurFacultative error) override {
        auto document = std::make_unique<XmlDocument>();
        const pugi::xml_parse_result result = document->Parse(text);
        // A result converts to true only when the whole text was parsed; a partly built tree is
        // dropped with the document.
        if (result) return document;
        if (error) error->FixeErreur(kIllFormed, CTexteDuModule(sDepuisUtf8(result.description())));
        return nullptr;
    }

    CTString sConvertitNom(CTStringView text) const override { return ToName(text); }
};

}  // namespace

IServiceXML& XmlService() {
    static Xml service;
    return service;
}

}  // namespace devhost
