#include "wad.h"

#include <fstream>
#include <iterator>

namespace tw::mutate {
namespace {

uint32_t Little32(const Bytes& data, size_t at) {
  return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | uint32_t{data[at + 3]} << 24;
}

void Append32(Bytes& data, uint32_t value) {
  for (int i = 0; i < 4; ++i) data.push_back(value >> (8 * i) & 0xff);
}

}  // namespace

std::optional<Bytes> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool WriteFile(const std::string& path, const Bytes& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  return static_cast<bool>(out.flush());
}

std::optional<std::vector<Lump>> ReadWad(const Bytes& file) {
  if (file.size() < kWadHeaderSize) return std::nullopt;
  const uint64_t count = Little32(file, 4);
  const uint64_t directory = Little32(file, 8);
  if (directory + count * kWadEntrySize > file.size()) return std::nullopt;
  std::vector<Lump> lumps;
  for (uint64_t i = 0; i < count; ++i) {
    const size_t entry = directory + i * kWadEntrySize;
    const uint64_t position = Little32(file, entry);
    const uint64_t size = Little32(file, entry + 4);
    if (position + size > file.size()) return std::nullopt;
    std::string name(reinterpret_cast<const char*>(&file[entry + 8]), 8);
    name.resize(name.find('\0') == std::string::npos ? 8 : name.find('\0'));
    lumps.push_back({name, Bytes(file.begin() + position, file.begin() + position + size)});
  }
  return lumps;
}

Bytes EncodeWad(const std::vector<Lump>& lumps) {
  Bytes file{'P', 'W', 'A', 'D'};
  size_t data_size = 0;
  for (const Lump& lump : lumps) data_size += lump.data.size();
  Append32(file, lumps.size());
  Append32(file, kWadHeaderSize + data_size);
  for (const Lump& lump : lumps) file.insert(file.end(), lump.data.begin(), lump.data.end());
  size_t position = kWadHeaderSize;
  for (const Lump& lump : lumps) {
    Append32(file, position);
    Append32(file, lump.data.size());
    for (size_t i = 0; i < 8; ++i) file.push_back(i < lump.name.size() ? lump.name[i] : 0);
    position += lump.data.size();
  }
  return file;
}

}  // namespace tw::mutate
