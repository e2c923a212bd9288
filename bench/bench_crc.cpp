// The photo store's checksum over a largest photo (3,276,799 bytes): CRC-32 and CRC-16 by the
// calculator's table loops, in bytes per second.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "core/clsCRC.h"
#include "core/modFoto.h"

namespace {

QByteArray Foto() {
    QByteArray dados(int(core::TamanhoMaximoFoto), Qt::Uninitialized);
    for (int i = 0; i < dados.size(); ++i) dados[i] = char((i * 7919) & 0xFF);
    return dados;
}

void Crc(benchmark::State& state, qint32 algoritmo) {
    const QByteArray dados = Foto();
    core::clsCRC crc;
    crc.setAlgorithm(algoritmo);
    for (auto _ : state) benchmark::DoNotOptimize(crc.CalculateBytes(dados));
    state.SetBytesProcessed(state.iterations() * dados.size());
}

void BM_Crc32(benchmark::State& state) { Crc(state, 1); }
void BM_Crc16(benchmark::State& state) { Crc(state, 0); }

}  // namespace

BENCHMARK(BM_Crc32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crc16)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
