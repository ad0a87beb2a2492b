#pragma once

#include <memory>

#include "repositories/Services.h"

// Owns one instance of every service, made in the order their constructors need one another, and
// destroyed in the reverse order. The program makes one at start-up; a test makes one for the data
// folder it prepared, exactly as the program does.
class AppServices {
 public:
  AppServices();
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  // Non-owning view of the services, what the page tree is given.
  const Services& services() const { return m_services; }

  StorageRepository& storage() const { return *m_storage; }
  UtilRepository& util() const { return *m_util; }
  DataEncodeRepository& encode() const { return *m_encode; }
  PlaylistRepository& playlists() const { return *m_playlists; }
  PlayerRepository& player() const { return *m_player; }
  ContentRepository& contents() const { return *m_contents; }
  XmltvGuideService& guides() const { return *m_guides; }

 private:
  std::unique_ptr<StorageRepository> m_storage;
  std::unique_ptr<UtilRepository> m_util;
  std::unique_ptr<DataEncodeRepository> m_encode;
  std::unique_ptr<PlaylistRepository> m_playlists;
  std::unique_ptr<PlayerRepository> m_player;
  std::unique_ptr<ContentRepository> m_contents;
  std::unique_ptr<XmltvGuideService> m_guides;
  Services m_services;
};
