/*
 * Shares one sprite table among its callers for the length of a run; Get throws std::out_of_range
 * for an absent key.
 */
#include "data/assets/sprite_cache.h"

#include "data/assets/resource_cache.h"
#include "engine/core/run.h"

namespace {

const RunLocal<ResourceCache<Sprite>> cache;

}  // namespace

void SpriteCache::Add(const std::string& key, Sprite val) { cache->AddCache(key, std::move(val)); }

Sprite SpriteCache::Get(const std::string& key) { return cache->Get(key); }

bool SpriteCache::ContainsKey(const std::string& key) { return cache->ContainsKey(key); }
