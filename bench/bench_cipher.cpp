// Cost of enciphering and deciphering one save file of about 2 KB, alone and together with
// writing or reading its JSON. The key derivation (1000 rounds of HMAC-SHA1) runs once per
// process, so these measure the cipher itself; bench_saves.cpp has the derivation on its own.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "engine/storage/Aes.h"
#include "engine/storage/JsonRecord.h"

namespace {

struct Slot {
    int ID = 0;
    int ItemType = 0;
    int Count = 0;
    template <class V>
    void visitFields(V& v) {
        v("ID", ID);
        v("ItemType", ItemType);
        v("Count", Count);
    }
};

struct SlotList {
    std::vector<Slot> List;
    template <class V>
    void visitFields(V& v) {
        v("List", List);
    }
};

// An inventory record whose JSON text is at least 2048 bytes.
SlotList twoKilobyteRecord() {
    SlotList record;
    while (engine::toJson(record).size() < 2048) {
        const int i = static_cast<int>(record.List.size());
        record.List.push_back({i, 16 + i * 7, 1 + i % 20});
    }
    return record;
}

void BM_EncryptSave2KB(benchmark::State& state) {
    const std::string json = engine::toJson(twoKilobyteRecord());
    for (auto _ : state) benchmark::DoNotOptimize(engine::AES::Encrypt(std::string_view(json)));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(json.size()));
}
BENCHMARK(BM_EncryptSave2KB);

void BM_DecryptSave2KB(benchmark::State& state) {
    const std::string cipher = engine::AES::Encrypt(std::string_view(engine::toJson(twoKilobyteRecord())));
    for (auto _ : state) benchmark::DoNotOptimize(engine::AES::Decrypt(cipher));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(cipher.size()));
}
BENCHMARK(BM_DecryptSave2KB);

void BM_WriteAndEncryptRecord2KB(benchmark::State& state) {
    const SlotList record = twoKilobyteRecord();
    for (auto _ : state) benchmark::DoNotOptimize(engine::AES::Encrypt(std::string_view(engine::toJson(record))));
}
BENCHMARK(BM_WriteAndEncryptRecord2KB);

void BM_DecryptAndReadRecord2KB(benchmark::State& state) {
    const std::string cipher = engine::AES::Encrypt(std::string_view(engine::toJson(twoKilobyteRecord())));
    SlotList record;
    for (auto _ : state) {
        engine::fromJsonOverwrite(engine::AES::Decrypt(cipher), record);
        benchmark::DoNotOptimize(record.List.data());
    }
}
BENCHMARK(BM_DecryptAndReadRecord2KB);

}  // namespace
