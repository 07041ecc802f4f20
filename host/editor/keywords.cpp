/*
 * Looks a word up by binary search in a constant table sorted by word, and returns the identifier
 * stored beside it.
 */
#include "host/editor/keywords.h"

#include <algorithm>

namespace vxjava {
namespace {

struct stMotCle {
    CTStringView sMot;
    int nId;
};

constexpr stMotCle kMotsCles[] = {
    {u"abstract", 1010},   {u"boolean", 1020},   {u"break", 1030},      {u"byte", 1040},      {u"case", 1050},
    {u"catch", 1060},      {u"char", 1070},      {u"class", 1080},      {u"continue", 1100},  {u"default", 1110},
    {u"do", 1120},         {u"double", 1130},    {u"else", 1140},       {u"extends", 1150},   {u"false", 1151},
    {u"final", 1160},      {u"finally", 1170},   {u"float", 1180},      {u"for", 1190},       {u"if", 1210},
    {u"implements", 1220}, {u"import", 1230},    {u"instanceof", 1240}, {u"int", 1250},       {u"interface", 1260},
    {u"long", 1270},       {u"native", 1280},    {u"new", 1290},        {u"null", 1291},      {u"package", 1300},
    {u"private", 1310},    {u"protected", 1320}, {u"public", 1330},     {u"return", 1340},    {u"short", 1350},
    {u"static", 1360},     {u"strictfp", 1370},  {u"super", 1380},      {u"switch", 1390},    {u"synchronized", 1400},
    {u"this", 1410},       {u"throw", 1420},     {u"throws", 1430},     {u"transient", 1440}, {u"true", 1441},
    {u"try", 1450},        {u"void", 1460},      {u"volatile", 1470},   {u"while", 1480},
};
// The search needs a sorted table, so a misplaced entry stops the build here. The count must
// change along with the table.
static_assert(std::size(kMotsCles) == 49 && std::ranges::is_sorted(kMotsCles, {}, &stMotCle::sMot));

}  // namespace

std::optional<int> IdentifiantMotCle(CTStringView sMot) {
    const stMotCle* pMotCle = std::ranges::lower_bound(kMotsCles, sMot, {}, &stMotCle::sMot);
    // lower_bound gives the first entry not less than the word, which need not be the word:
    // "integer" lands on "interface" and gets none. A word that sorts after "while" gives the end,
    // which must be tested before it is read.
    if (pMotCle == std::end(kMotsCles) || pMotCle->sMot != sMot) return std::nullopt;
    return pMotCle->nId;
}

}  // namespace vxjava
