// The catalogue's rows against each other and against the host built from them: the names a
// row gives agree with its menu label, the runner's words are unique and safe in CSV, and
// the host reaches each row's own class by its id and no instance by any other id.
#include "host/algorithm_catalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "host/search_host.h"

namespace wayscout {
namespace {

// The menu label as a report names it: without the mnemonic and the key after the tab.
std::string withoutMnemonicAndKey(std::string_view label) {
    std::string text(label.substr(0, label.find('\t')));
    std::erase(text, '&');
    return text;
}

TEST(AlgorithmCatalog, TheDisplayNameIsTheMenuLabelWithoutMnemonicAndKey) {
    for (const AlgorithmRow& row : kAlgorithmCatalog) {
        EXPECT_EQ(withoutMnemonicAndKey(row.menuLabel), row.displayName) << row.className;
    }
}

TEST(AlgorithmCatalog, ShortAndClassNamesAreUniqueWordsSafeInCsv) {
    std::set<std::string_view> words;
    for (const AlgorithmRow& row : kAlgorithmCatalog) {
        for (const std::string_view word : {row.shortName, std::string_view(row.className)}) {
            EXPECT_TRUE(words.insert(word).second) << word;
            EXPECT_FALSE(word.empty());
            EXPECT_EQ(word.find_first_of(" ,\"\t\n"), std::string_view::npos) << word;
        }
    }
}

TEST(AlgorithmCatalog, TheHostReachesEachRowsClassByItsIdAndNothingElse) {
    World world;
    RandomSequence random;
    const auto host = std::make_unique<SearchHost>(world, random);
    [&host]<std::size_t... I>(std::index_sequence<I...>) {
        (host->inspect(kAlgorithmCatalog[I].id,
                       [](const auto& search) {
                           EXPECT_EQ(typeid(search), typeid(CatalogSearches::At<I>))
                               << kAlgorithmCatalog[I].className;
                       }),
         ...);
    }
    (std::make_index_sequence<CatalogSearches::size>());
    for (int number = 0; number <= 255; ++number) {
        const auto id = static_cast<AlgorithmId>(number);
        EXPECT_EQ(host->answers(id), findAlgorithmRow(id) != nullptr) << number;
    }
}

} // namespace
} // namespace wayscout
