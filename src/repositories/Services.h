#pragma once

class ContentRepository;
class DataEncodeRepository;
class PlayerRepository;
class PlaylistRepository;
class StorageRepository;
class UtilRepository;
class XmltvGuideService;

// The services a page tree acts through: one of each, made and wired by the composition root
// (app/AppServices) and handed to the application root, from which every controller reaches them.
// A member is null only where a test builds a page tree without that service.
struct Services {
  StorageRepository* storage = nullptr;
  UtilRepository* util = nullptr;
  DataEncodeRepository* encode = nullptr;
  PlaylistRepository* playlists = nullptr;
  PlayerRepository* player = nullptr;
  ContentRepository* contents = nullptr;
  XmltvGuideService* guides = nullptr;
};
